// The steps that finish a picture.
uniform sampler2D uMainTex;
uniform sampler2D uSecondTex;
// [0] xy: the step between samples, in uv; z and w: the step's own two amounts. [1], for the finish: xy the point that
// the smear of speed spares, in uv; z the smear's length at the corners, in pixels; w the picture's width over height.
uniform vec4 uMaterial[2];

in vec2 vUv;
out vec4 oColor;

vec3 tap(vec2 steps) { return textureLod(uMainTex, vUv + steps * uMaterial[0].xy, 0.0).rgb; }

vec4 pair(float steps) {
    vec2 offset = steps * uMaterial[0].xy;
    return textureLod(uMainTex, vUv + offset, 0.0) + textureLod(uMainTex, vUv - offset, 0.0);
}

float brightness(vec3 color) { return dot(color, vec3(0.35, 0.5, 0.15)); }

// Speed smears the picture away from the point it moves toward, more toward its edges: `along` is the smear in pixels,
// `smeared` how much of the picture it makes. Worked out without roots, as every pixel pays for it.
void smear(out vec2 along, out float smeared) {
#ifdef SPEED_SMEAR
    vec2 away = (vUv - uMaterial[1].xy) * vec2(uMaterial[1].w, 1.0);
    float reach = dot(away, away);
    float span = uMaterial[1].z * saturate(reach * 1.52 - 0.095);
    along = away * (span * inversesqrt(max(reach, 0.0001)));
    smeared = saturate(span * 1.33 - 1.0);
#else
    along = vec2(0.0);
    smeared = 0.0;
#endif
}

// Sharpening makes up for the softness of being stretched to the window. Where speed smears the picture, the same
// samples lie along the smear instead, and nothing is sharpened.
vec3 crisp(float sharpening) {
    vec2 along;
    float smeared;
    smear(along, smeared);
    sharpening *= 1.0 - smeared;
    // The picture is finished at its own size, so the middle falls on a texel and needs no filtering.
    vec3 color = texelFetch(uMainTex, ivec2(vUv * vec2(textureSize(uMainTex, 0))), 0).rgb;
#ifdef SMOOTH_EDGES
    vec3 a = tap(mix(vec2(0.5, 0.5), along / 3.0, smeared)), b = tap(mix(vec2(-0.5, -0.5), along / -3.0, smeared));
    vec3 c = tap(mix(vec2(0.5, -0.5), along / 1.5, smeared)), d = tap(mix(vec2(-0.5, 0.5), along / -1.5, smeared));
    // Without multisampling, the steps of an edge are blurred along that edge.
    float rising = brightness(a - b), falling = brightness(c - d);
    vec2 edgeward = vec2(falling - rising, rising + falling);
    vec2 size = abs(edgeward);
    float edge = saturate(max(size.x, size.y) * 14.0 - 0.5);
    edgeward *= min(1.0 / (min(size.x, size.y) * 2.0 + 0.001), 1.5 / (max(size.x, size.y) + 0.001));
    along = mix(edgeward, along, smeared);
    vec3 line = color + tap(along) + tap(-along);
    color = mix(color, mix(line / 3.0, (line + a + b + c + d) / 7.0, smeared), max(edge, smeared));
    return color + clamp((color - 0.25 * (a + b + c + d)) * sharpening, -0.05, 0.05);
#else
    vec3 a = tap(mix(vec2(0.5, 0.5), along, smeared)), b = tap(mix(vec2(-0.5, -0.5), -along, smeared));
    color = mix(color, (color + a + b) / 3.0, smeared);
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
#elif defined(STRETCH)
    oColor = vec4(textureLod(uMainTex, vUv, 0.0).rgb, 1.0);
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
