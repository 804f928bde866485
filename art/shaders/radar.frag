// A radar's sweep: a bright edge with a trail of half a turn. The picture gives only the shape.
uniform vec3 u_color;
uniform float u_time;  // The edge's angle in radians, clockwise from the right.
uniform float aNum;    // Strength, 0 to 1.

const float PI = 3.141592;

void main() {
    vec2 fromCenter = v_texCoord - 0.5;
    float radius = length(fromCenter);
    if (radius > 0.5) {
        discard;
    }
    float angle = radius > 0.0 ? atan(fromCenter.y, fromCenter.x) : 0.0;
    float trail = max(mod(angle - u_time, 2.0 * PI) - PI, 0.0) / PI;
    gl_FragColor = vec4(u_color, 1.0) * texture2D(u_texture, v_texCoord).a * trail * aNum;
}
