#version 440

// Draws one picture of a composite: rounded corners and an inner border for layers, then the
// opacity. Premultiplied output, blended "over" the target.
layout(location = 0) in vec2 v_uv;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 clipCorr;
    vec4 p[16];
};
layout(binding = 1) uniform sampler2D tex;
layout(binding = 2) uniform sampler2D aux;

void main()
{
    vec2 uv = v_uv;
    vec4 c = texture(tex, uv);
    if (p[0].w > 0.5) {
        vec2 fp = uv * p[3].xy;
        vec2 centre = (p[1].xy + p[1].zw) * 0.5;
        vec2 halfSize = (p[1].zw - p[1].xy) * 0.5;
        float r = min(p[0].y, min(halfSize.x, halfSize.y));
        vec2 q = abs(fp - centre) - (halfSize - r);
        float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        float aa = max(fwidth(dist), 0.001);
        float b = p[0].z;
        if (b > 0.0) {
            float band = clamp(0.5 + (dist + b) / aa, 0.0, 1.0);
            c = mix(c, p[2], band);
        }
        c *= clamp(0.5 - dist / aa, 0.0, 1.0);
    }
    fragColor = c * p[0].x;
}
