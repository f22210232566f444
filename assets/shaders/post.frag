// The steps that finish a picture.
uniform sampler2D uMainTex;
uniform sampler2D uSecondTex;
uniform vec4 uMaterial[1]; // xy: the step between samples, in uv; z and w: the step's own two amounts

in vec2 vUv;
out vec4 oColor;

vec3 tap(vec2 steps) { return textureLod(uMainTex, vUv + steps * uMaterial[0].xy, 0.0).rgb; }

void main() {
    vec2 amount = uMaterial[0].zw;
#if defined(BRIGHT_PARTS)
    vec3 color = 0.25 * (tap(vec2(1, 1)) + tap(vec2(-1, 1)) + tap(vec2(1, -1)) + tap(vec2(-1, -1)));
    oColor = vec4(color * smoothstep(amount.x, 1.0, max(color.r, max(color.g, color.b))), 1.0);
#elif defined(BLUR)
    oColor = vec4(tap(vec2(0.0)) * 0.2 + (tap(vec2(1.45)) + tap(vec2(-1.45))) * 0.25 +
                      (tap(vec2(3.4)) + tap(vec2(-3.4))) * 0.11 + (tap(vec2(5.35)) + tap(vec2(-5.35))) * 0.04, 1.0);
#elif defined(ROUND_MASK)
    oColor = vec4(saturate((0.5 - length(vUv - 0.5)) / uMaterial[0].x));
#else
    // Sharpening makes up for the softness of being stretched to the window.
    vec3 color = tap(vec2(0.0));
    vec3 around = 0.5 * (tap(vec2(0.6, 0.6)) + tap(vec2(-0.6, -0.6)));
    color += clamp((color - around) * amount.x, -0.07, 0.07);
#ifdef BLOOM
    color += textureLod(uSecondTex, vUv, 0.0).rgb * amount.y * (1.0 - 0.7 * color);
#endif
    vec2 outward = vUv - 0.5;
    oColor = vec4(color * (1.0 - 0.75 * square(dot(outward, outward))), 1.0);
#endif
}
