#version 440

// Colour processing of one raw picture: sharpen and deinterlace, keys, levels, colour
// correction and opacity. Input and output are premultiplied.
layout(location = 0) in vec2 v_uv;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 clipCorr;
    vec4 p[16];
};
layout(binding = 1) uniform sampler2D tex;
layout(binding = 2) uniform sampler2D aux;

const vec3 kLuma709 = vec3(0.2126, 0.7152, 0.0722);
const vec3 kLuma601 = vec3(0.299, 0.587, 0.114);

vec4 sourceAt(vec2 uv)
{
    vec4 c = texture(tex, uv);
    if (p[0].w > 0.5)
        c = (c + texture(tex, uv + vec2(0.0, p[0].y))) * 0.5;
    return c;
}

void main()
{
    vec2 uv = v_uv;
    vec2 texel = p[0].xy;
    float amount = p[0].z;
    vec4 s = sourceAt(uv);
    if (amount > 0.0) {
        vec4 n = sourceAt(uv - vec2(0.0, texel.y));
        vec4 so = sourceAt(uv + vec2(0.0, texel.y));
        vec4 e = sourceAt(uv + vec2(texel.x, 0.0));
        vec4 w = sourceAt(uv - vec2(texel.x, 0.0));
        s = s + (s - (n + so + e + w) * 0.25) * amount;
        s.a = clamp(s.a, 0.0, 1.0);
        s.rgb = clamp(s.rgb, vec3(0.0), vec3(s.a));
    }

    float a = s.a;
    vec3 c = a > 0.0 ? min(s.rgb / a, vec3(1.0)) : vec3(0.0);
    if (p[1].x > 0.5 && a > 0.0)
        c = min(c / a, vec3(1.0));

    float ka = 1.0;
    if (p[8].w > 0.5) {
        vec3 d = abs(c - p[13].rgb) - p[14].rgb;
        float m = max(d.r, max(d.g, d.b));
        float soft = p[11].w;
        float k = soft > 0.0 ? clamp(m / soft, 0.0, 1.0) : (m > 0.0001 ? 1.0 : 0.0);
        float t = p[9].w;
        if (t > 0.0) {
            float y = dot(c, kLuma709);
            vec2 chroma = vec2((c.b - y) / 1.8556, (c.r - y) / 1.5748);
            float dist = length(chroma - vec2(p[13].w, p[14].w));
            k = min(k, clamp((dist - t) / max(soft, 0.04), 0.0, 1.0));
        }
        ka = k;
        float f = p[10].w;
        if (f > 0.0) {
            int dom = int(p[12].w + 0.5);
            float v = c[dom];
            float other = max(c[(dom + 1) % 3], c[(dom + 2) % 3]);
            float spill = max(0.0, v - other);
            c[dom] = v - spill * f;
            ka *= 1.0 - f * clamp(spill * 4.0, 0.0, 1.0);
        }
    }
    float lumaLevel = p[3].z;
    if (lumaLevel > 0.0)
        ka *= clamp((dot(c, kLuma601) - 0.5 * lumaLevel) / (0.5 * lumaLevel), 0.0, 1.0);
    if (p[3].w > 0.5)
        ka *= clamp(dot(texture(aux, uv).rgb, kLuma709), 0.0, 1.0);

    if (p[1].y > 0.5)
        c = vec3(dot(p[4].rgb, c), dot(p[5].rgb, c), dot(p[6].rgb, c));
    c = (c - p[3].x) * p[3].y + p[2].rgb;
    float l = dot(c, kLuma709);
    c = l + (c - l) * p[2].w;
    if (p[1].z > 0.5) {
        c = p[9].rgb * (c + p[7].rgb * (1.0 - c));
        c = clamp(pow(max(c, vec3(0.0)), p[8].rgb), 0.0, 1.0);
        c = vec3(dot(p[10].rgb, c), dot(p[11].rgb, c), dot(p[12].rgb, c));
        l = dot(c, kLuma709);
        c = l + (c - l) * p[7].w;
    }
    c = clamp(c, 0.0, 1.0);
    a = clamp(a * ka * p[1].w, 0.0, 1.0);
    fragColor = vec4(c * a, a);
}
