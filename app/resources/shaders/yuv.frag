#version 440

// One 4:2:0 frame (NV12 or I420) into its opaque RGB picture, pixel for pixel: chroma is taken
// from the sample of the pixel's 2x2 block, as the CPU conversion does.
layout(location = 0) in vec2 v_uv;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 clipCorr;
    vec4 p[16]; // p[0]: width, height, 1 for separate U and V planes; p[1..3]: rows of the matrix
};
layout(binding = 1) uniform sampler2D yPlane;
layout(binding = 2) uniform sampler2D uPlane; // NV12: U and V interleaved
layout(binding = 3) uniform sampler2D vPlane;

void main()
{
    ivec2 at = clamp(ivec2(v_uv * p[0].xy), ivec2(0), ivec2(p[0].xy) - 1);
    ivec2 block = at / 2;
    float y = texelFetch(yPlane, at, 0).r;
    vec2 uv = texelFetch(uPlane, block, 0).rg;
    if (p[0].z > 0.5)
        uv.y = texelFetch(vPlane, block, 0).r;
    vec3 yuv = vec3(y, uv);
    vec3 rgb = vec3(dot(p[1].xyz, yuv) + p[1].w, dot(p[2].xyz, yuv) + p[2].w, dot(p[3].xyz, yuv) + p[3].w);
    fragColor = vec4(clamp(rgb, 0.0, 1.0), 1.0);
}
