#version 440

// One step of an input's effect list or picture masks inside a region: separable Gaussian blur,
// 3D LUT, alpha mask, mosaic or solid fill. Premultiplied in and out.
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
    vec4 s = texture(tex, uv);
    vec4 r = p[1];
    bool inside = uv.x >= r.x && uv.x <= r.z && uv.y >= r.y && uv.y <= r.w;
    if (inside && p[3].y > 0.5) {
        vec2 centre = (r.xy + r.zw) * 0.5;
        vec2 radii = max((r.zw - r.xy) * 0.5, vec2(0.000001));
        vec2 q = (uv - centre) / radii;
        inside = dot(q, q) <= 1.0;
    }
    if (!inside) {
        fragColor = s;
        return;
    }
    int mode = int(p[0].x + 0.5);
    vec2 texel = p[0].yz;
    if (mode == 0 || mode == 1) {
        vec2 dir = mode == 0 ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
        float sigma = max(p[2].x, 0.01);
        float step = p[2].y;
        float lod = p[2].z;
        vec4 sum = vec4(0.0);
        float weights = 0.0;
        for (int i = -16; i <= 16; ++i) {
            float x = float(i) * step;
            float weight = exp(-0.5 * x * x / (sigma * sigma));
            sum += textureLod(tex, uv + dir * x, lod) * weight;
            weights += weight;
        }
        fragColor = sum / weights;
    } else if (mode == 2) {
        float a = s.a;
        if (a <= 0.0) {
            fragColor = s;
            return;
        }
        vec3 c = clamp(s.rgb / a, 0.0, 1.0);
        float n = p[3].x;
        // Blue slices sit perRow to a row of the LUT picture; one row when it fits.
        float perRow = max(p[3].z, 1.0);
        vec2 gridSize = vec2(perRow * n, max(p[3].w, 1.0) * n);
        vec3 x = c * (n - 1.0);
        float b0 = floor(x.b);
        float b1 = min(b0 + 1.0, n - 1.0);
        float f = x.b - b0;
        vec2 tileA = vec2(mod(b0, perRow), floor(b0 / perRow)) * n;
        vec2 tileB = vec2(mod(b1, perRow), floor(b1 / perRow)) * n;
        vec2 uvA = (tileA + x.rg + 0.5) / gridSize;
        vec2 uvB = (tileB + x.rg + 0.5) / gridSize;
        vec3 l = mix(texture(aux, uvA).rgb, texture(aux, uvB).rgb, f);
        fragColor = vec4(mix(c, l, p[0].w) * a, a);
    } else if (mode == 3) {
        fragColor = s * texture(aux, uv).a;
    } else if (mode == 4) {
        vec2 block = texel * max(p[2].x, 1.0);
        vec2 cell = (floor(uv / block) + 0.5) * block;
        fragColor = textureLod(tex, cell, p[2].z);
    } else {
        fragColor = p[4];
    }
}
