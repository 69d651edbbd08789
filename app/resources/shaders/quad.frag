#version 440
// All colours are premultiplied, so opacity scales every channel alike.
layout(location = 0) in vec2 v_uv;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 clipCorr;
    vec4 colour;
    vec4 params;
};
layout(binding = 1) uniform sampler2D tex;

void main()
{
    vec4 c = params.y > 0.5 ? texture(tex, v_uv) : colour;
    fragColor = c * params.x;
}
