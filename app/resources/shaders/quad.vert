#version 440
// Every draw of the GPU compositor: a projective quad in output fractions, already turned into
// clip space on the CPU; w is carried per corner so texturing stays perspective-correct.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texcoord;
layout(location = 0) out vec2 v_uv;

layout(std140, binding = 0) uniform buf {
    mat4 clipCorr;
    vec4 colour;  // premultiplied, for quads without a picture
    vec4 params;  // x opacity, y 1 for a picture quad
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    v_uv = texcoord;
    gl_Position = clipCorr * position;
}
