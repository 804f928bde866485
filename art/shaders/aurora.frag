// Northern lights: the picture streams upwards, stretched towards the top.
uniform float u_offY;
uniform float u_opacity;

void main() {
    float y = v_texCoord.y * v_texCoord.y * 0.7 + u_offY;
    gl_FragColor = texture2D(u_texture, vec2(v_texCoord.x, y > 1.0 ? y - 1.0 : y)) * u_opacity;
}
