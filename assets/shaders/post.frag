// The steps that finish a picture.
uniform sampler2D uMainTex;
uniform sampler2D uSecondTex;
uniform vec4 uMaterial[1]; // xy: the step between samples, in uv; z and w: the step's own two amounts

in vec2 vUv;
out vec4 oColor;

vec3 tap(vec2 steps) { return textureLod(uMainTex, vUv + steps * uMaterial[0].xy, 0.0).rgb; }

vec4 pair(float steps) {
    vec2 offset = steps * uMaterial[0].xy;
    return textureLod(uMainTex, vUv + offset, 0.0) + textureLod(uMainTex, vUv - offset, 0.0);
}

float brightness(vec3 color) { return dot(color, vec3(0.35, 0.5, 0.15)); }

// Sharpening makes up for the softness of being stretched to the window.
vec3 crisp(float sharpening) {
    // The picture is finished at its own size, so the middle falls on a texel and needs no filtering.
    vec3 color = texelFetch(uMainTex, ivec2(vUv * vec2(textureSize(uMainTex, 0))), 0).rgb;
    vec3 a = tap(vec2(0.5, 0.5)), b = tap(vec2(-0.5, -0.5));
#ifdef SMOOTH_EDGES
    // Without multisampling, the steps of an edge are blurred along that edge.
    vec3 c = tap(vec2(0.5, -0.5)), d = tap(vec2(-0.5, 0.5));
    float rising = brightness(a - b), falling = brightness(c - d);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float edge = saturate(max(size.x, size.y) * 14.0 - 0.5);
    along *= min(1.0 / (min(size.x, size.y) * 2.0 + 0.001), 1.5 / (max(size.x, size.y) + 0.001));
    color = mix(color, (color + tap(along) + tap(-along)) / 3.0, edge);
    return color + clamp((color - 0.25 * (a + b + c + d)) * sharpening, -0.05, 0.05);
#else
    return color + clamp((color - 0.5 * (a + b)) * sharpening, -0.07, 0.07);
#endif
}

void main() {
    vec2 amount = uMaterial[0].zw;
#if defined(BRIGHT_PARTS)
    vec3 color = 0.25 * (tap(vec2(1, 1)) + tap(vec2(-1, 1)) + tap(vec2(1, -1)) + tap(vec2(-1, -1)));
    oColor = vec4(color * smoothstep(amount.x, 1.0, max(color.r, max(color.g, color.b))), 1.0);
#elif defined(BLUR) && defined(WET_MIRROR)
    // The two steps of BLUR in one, 3 across by 5 up, and only what covers the picture, by its alpha.
    const float kUp[5] = float[5](-3.4, -1.45, 0.0, 1.45, 3.4), kUpWeight[5] = float[5](0.15, 0.25, 0.2, 0.25, 0.15);
    const float kAcross[3] = float[3](-2.18, 0.0, 2.18), kAcrossWeight[3] = float[3](0.4, 0.2, 0.4);
    vec4 sum = vec4(0.0);
    for (int up = 0; up < 5; ++up) {
        for (int across = 0; across < 3; ++across) {
            vec4 texel = textureLod(uMainTex, vUv + vec2(kAcross[across], kUp[up]) * uMaterial[0].xy, 0.0);
            sum += vec4(texel.rgb * texel.a, texel.a) * (kUpWeight[up] * kAcrossWeight[across]);
        }
    }
    oColor = sum;
#elif defined(BLUR)
    oColor = textureLod(uMainTex, vUv, 0.0) * 0.2 + pair(1.45) * 0.25 + pair(3.4) * 0.15;
#elif defined(ROUND_MASK)
    oColor = vec4(saturate((0.5 - length(vUv - 0.5)) / uMaterial[0].x));
#else
    vec3 color = crisp(amount.x);
#ifdef BLOOM
    color += textureLod(uSecondTex, vUv, 0.0).rgb * amount.y * (1.0 - 0.7 * color);
#endif
    vec2 outward = vUv - 0.5;
    oColor = vec4(color * (1.0 - 0.75 * square(dot(outward, outward))), 1.0);
#endif
}
