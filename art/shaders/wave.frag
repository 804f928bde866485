// Water seen from the side: each column of the picture bobs up and down.
uniform float u_time;
uniform float u_high;     // How far, as a share of the picture's height.
uniform float u_speed;    // Radians a second.
uniform float u_waveNum;  // Half waves across the picture.
uniform float u_offY;

void main() {
    float swing = sin(u_time * u_speed + v_texCoord.x * 3.1415 * u_waveNum);
    float y = v_texCoord.y - u_offY + u_high * swing;
    gl_FragColor = texture2D(u_texture, vec2(v_texCoord.x, y)) * v_color.a * step(0.0, y);
}
