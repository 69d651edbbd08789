#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texcoord;
layout(location = 0) out vec2 v_uv;

layout(std140, binding = 0) uniform buf {
    mat4 clipCorr;
    vec4 p[16];
};

void main()
{
    v_uv = texcoord;
    gl_Position = clipCorr * position;
}
