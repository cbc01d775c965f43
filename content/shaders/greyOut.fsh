precision mediump float;

// Draws a button that cannot be used: its brightness alone, a little dimmed.

varying vec2 v_texCoord;
varying vec4 v_colour;
uniform sampler2D u_texture;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kDimming = 0.85;

void main()
{
    vec4 colour = texture2D(u_texture, v_texCoord) * v_colour;
    gl_FragColor = vec4(vec3(dot(colour.rgb, kLuma) * kDimming), colour.a);
}
