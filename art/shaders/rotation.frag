// A globe: the picture is a map, wrapped once around a ball that fills the sprite.
uniform float u_time;  // Whole turns; the near side moves to the right.

const float PI = 3.141592;

void main() {
    vec2 at = v_texCoord * 2.0 - 1.0;
    float height = max(1.0 - dot(at, at), 0.0001);
    float longitude = atan(at.x, sqrt(height));
    vec2 onMap = vec2(fract(longitude / (2.0 * PI) + 0.5 - u_time), asin(at.y) / PI + 0.5);
    vec4 color = texture2D(u_texture, onMap);
    color.rgb *= 0.8 + 0.2 * sqrt(height);
    gl_FragColor = color * v_color * smoothstep(0.001, 0.05, height);
}
