// Takes the colour out of a picture.
uniform float u_amount;  // From 0, as it is, to 1, all grey.

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(color.rgb, vec3(light), u_amount), color.a);
}
