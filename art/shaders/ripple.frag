// Water seen from above: each row of the picture slides from side to side.
uniform float u_time;
uniform float u_high;     // How far, as a share of the picture's width.
uniform float u_speed;    // Radians a second.
uniform float u_waveNum;  // Half waves down the picture.
uniform float u_offY;

void main() {
    float swing = sin(u_time * u_speed + v_texCoord.y * 3.1415 * u_waveNum);
    float x = v_texCoord.x - u_offY + u_high * swing;
    gl_FragColor = texture2D(u_texture, vec2(x, v_texCoord.y)) * v_color.a * step(0.0, x);
}
