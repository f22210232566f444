uniform sampler2D uNoise;
uniform vec4 uMaterial[3]; // the line of sight at the bottom left, and how it changes across and up

in vec2 vUv;
out vec4 oColor;

float stars(vec3 dir) {
    vec2 at = dir.xz / (1.0 + dir.y) * 90.0;
    vec3 random = fract(floor(at).xyx * vec3(0.1031, 0.1030, 0.0973));
    random += dot(random, random.yxz + 33.33);
    random = fract((random.xxy + random.yzz) * random.zyx);
    float spot = saturate(1.0 - length(fract(at) - 0.25 - 0.5 * random.xy) * 5.0);
    return spot * saturate(random.z * 8.0 - 6.9) * saturate(dir.y * 5.0) * 1.4;
}

vec3 moon(vec3 dir) {
    const float radius = 0.036;
    vec3 offset = dir - uMoonDir.xyz;
    float away = length(offset);
    float seas = textureLod(uNoise, offset.xy * 4.0 + 0.3, 1.0).r;
    float disc = saturate((radius - away) * 450.0) * (0.45 + 0.6 * seas);
    return (vec3(0.95, 0.93, 0.82) * disc + vec3(0.16, 0.2, 0.3) / (1.0 + away * away * 90.0)) * uMoonDir.w;
}

vec3 sun(vec3 dir) {
    float away = length(dir - uSunDir.xyz) / (uSunDir.w + 1e-4);
    vec3 tint = vec3(1.0, 0.8, 0.5) * 0.5 + uSunGlow.rgb;
    return (saturate(5.0 - 5.0 * away) + tint * 0.9 / (1.0 + away * away * 0.1)) * saturate(dir.y * 30.0 + 0.3);
}

vec4 clouds(vec3 dir) {
    vec2 at = dir.xz / (max(dir.y, 0.0) + 0.16) * 0.115 + uEye.w * vec2(0.0011, 0.0004);
    vec2 here = texture(uNoise, at).rg;
    float sunward = texture(uNoise, at + uLightDir.xz * 0.012 - dir.xz * 0.008).r;
    float thickness = here.r + (here.g - 0.5) * 0.1 - 0.78 + 0.52 * uCloudShade.w;
    float lit = saturate(0.85 + (here.r - sunward) * 5.0 - thickness * 1.7);
    vec3 color = mix(uCloudShade.rgb, uCloudLit.rgb, lit);
    float cover = smoothstep(0.0, 0.11, thickness) * saturate(dir.y * 9.0 - 0.1);
    return vec4(mix(color, hazeColor(dir), square(square(square(1.0 - dir.y))) * 0.8), cover * uCloudLit.w);
}

void main() {
    vec3 dir = normalize(uMaterial[0].xyz + uMaterial[1].xyz * vUv.x + uMaterial[2].xyz * vUv.y);
    vec3 color = skyColor(dir);
#ifdef NIGHT
    color += stars(dir) * uZenith.w + moon(dir);
#else
    color += sun(dir);
#endif
    vec4 cloud = clouds(dir);
    // A little noise keeps the gradient from showing bands.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    oColor = vec4(mix(min(color, 1.2), cloud.rgb, cloud.a) + dither / 255.0, 1.0);
#ifdef WET_MIRROR
    // Wet roads mirror the sky by themselves, and of the picture only what stands on them.
    oColor.a = 0.0;
#endif
}
