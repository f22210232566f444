// Every mesh is drawn by a variant of this shader: a software rasteriser pays for a branch that it does not take.
#include "lighting.glsl"

uniform sampler2D uMainTex;
uniform sampler2D uSecondTex; // emission; the pattern of car paint
uniform sampler2D uThirdTex;  // bumps; the decal of car paint
uniform sampler2D uOcclusionTex;
uniform sampler2D uNoise;
uniform sampler2D uMirror;
uniform vec4 uMaterial[6];
#define uColor uMaterial[0]
#define uEmission uMaterial[1].rgb
#define uGloss uMaterial[2].x
#define uMetal uMaterial[2].y
#define uCoat uMaterial[2].z
#define uWetness uMaterial[2].w
#define uPatternColor uMaterial[3]
#define uDecalColor uMaterial[4]
#define uOcclusion uMaterial[5].x
#define uFineShadows uMaterial[5].y
#define uCovers uMaterial[5].z // 0 when it only adds light
#define uStandsUp uMaterial[5].w // 1 where wet roads may mirror it; 0 on the ground

in vec4 vPosition;
in vec4 vNormal;
in vec4 vColor;
in vec4 vFinish;
out vec4 oColor;

struct Surface {
    vec3 albedo; // a display colour until it is lit
    float alpha;
    vec3 normal;
    float gloss;
    float metal;
    float daylight;
    vec3 emission;
};

Surface readSurface(vec2 uv) {
    vec4 base = uColor * vColor;
    Surface s = Surface(base.rgb, base.a, normalize(vNormal.xyz), uGloss * vFinish.x, uMetal * vFinish.y, vFinish.w,
                        vColor.rgb);
#ifdef DOUBLE_SIDED
    if (!gl_FrontFacing) s.normal = -s.normal;
#endif
#ifdef MAIN_TEX
    vec4 texel = texture(uMainTex, uv, SHARPNESS);
    s.albedo *= texel.rgb;
#ifdef GLOSS_FROM_ALPHA
    s.gloss *= texel.a;
    s.metal *= texel.a;
#else
    s.alpha *= texel.a;
#endif
#endif
#ifdef CUTOUT
    if (s.alpha < 0.5) discard;
#endif
#ifdef EMISSION_MAP
    s.emission = texture(uSecondTex, uv, SHARPNESS).rgb;
#endif
    s.emission *= s.emission * uEmission * vFinish.z;
#ifdef BUMP_MAP
    s.normal = normalize(s.normal + (texture(uThirdTex, uv).xzy * 2.0 - 1.0) * vec3(1.0, 0.0, 1.0));
#endif
#ifdef PAINT_LAYERS
    vec4 pattern = texture(uSecondTex, uv) * uPatternColor, decal = texture(uThirdTex, uv) * uDecalColor;
    s.albedo = mix(mix(s.albedo, pattern.rgb * vColor.rgb, pattern.a), decal.rgb * vColor.rgb, decal.a);
    s.daylight *= mix(1.0, texture(uOcclusionTex, uv).r, uOcclusion);
#endif
#ifdef WET
    vec4 noise = texture(uNoise, vPosition.xz * 0.023);
    float puddle = saturate((noise.r - 0.46) * 6.0) * uWetness;
    s.albedo *= 1.0 - 0.24 * uWetness - 0.1 * puddle;
    s.gloss = mix(s.gloss, 0.74 + 0.22 * puddle, uWetness);
    s.normal = normalize(s.normal + vec3(noise.b - 0.5, 0.0, noise.a - 0.5) * (0.05 - 0.04 * puddle));
#endif
#ifdef WATER
    vec2 swell = texture(uNoise, vPosition.xz * 0.0041 + uEye.w * 0.003).ba;
    vec2 ripple = texture(uNoise, vPosition.zx * 0.019 - uEye.w * 0.008).ba;
    s.normal = normalize(vec3(swell.x + ripple.y - 1.0, 3.2, swell.y + ripple.x - 1.0));
#endif
    return s;
}

// Linear light towards the eye. Glass grows denser where it reflects.
vec3 shade(inout Surface s, vec3 view) {
    vec3 albedo = s.albedo * s.albedo;
    float facing = dot(s.normal, uLightDir.xyz);
    vec3 sun = uLightColor.rgb * (sunlight(vPosition.xyz, s.normal, uFineShadows) * s.daylight * s.daylight);
    vec3 diffuse = sun * saturate(facing) + ambientLight(s.normal) * s.daylight;

    vec3 mirror = reflect(view, s.normal);
    float rough = 0.0012 + 0.5 * square(square(1.0 - s.gloss));
    vec3 specular = sun * (highlight(mirror, uLightDir.xyz, rough) * saturate(facing * 6.0));
    addLocalLights(vPosition.xyz, s.normal, mirror, rough, diffuse, specular);
#ifdef LAMPS
    vec3 lamps = lampLight(vPosition.xyz, s.normal);
    diffuse += lamps;
    specular += lamps * (square(square(square(saturate(mirror.y)))) * 2.5);
#endif

#ifdef GLOSSY
    float edge = 1.0 - saturate(-dot(view, s.normal));
    float grazing = square(square(edge));
    vec3 seen = surroundings(mirror, s.gloss) * s.daylight;
#ifdef MIRROR
    seen = texture(uMirror, gl_FragCoord.xy * uPixel.xy).rgb;
    seen *= seen * 1.3;
    specular *= 0.2;
#endif
#ifdef WET_MIRROR
    // What the picture shows some way along the mirrored ray. At night bright things count extra; by day it is faint
    // and greyed, as wet asphalt gives back the colours of what stands on it.
    vec4 ahead = uMirroredViewProjection * vec4(vPosition.xyz + mirror * 26.0, 1.0);
    vec4 scene = textureLod(uMirror, ahead.xy / max(ahead.w, 1.0) * 0.5 + 0.5, 0.0);
    float day = saturate(uAmbientAbove.g * 2.5), fullDay = day * day;
    vec3 mirrored = scene.rgb * scene.rgb * (0.8 + scene.rgb * (4.5 - 3.5 * day));
    mirrored = mix(mirrored, vec3(dot(mirrored, vec3(0.3, 0.55, 0.15))), 0.5 * fullDay) * (1.0 - 0.15 * fullDay);
    seen = seen * (1.0 - scene.a * (1.0 - 0.15 * fullDay)) + mirrored;
#endif
    float fresnel = (uCoat + (0.75 - uCoat) * grazing) * s.gloss * s.gloss;
    vec3 reflected = seen * fresnel + specular * (0.07 * s.gloss);
#if defined(PAINT)
    // Under the coat the paint deepens towards its edges and shimmers round the highlight.
    vec3 flake = sun * (highlight(mirror, uLightDir.xyz, 0.16) * saturate(facing * 4.0) * 0.4) + seen * 0.2;
    // Some light comes from the viewer, so that a car stands out against the sun too.
    vec3 fill = (uLightColor.ggg * 0.3 + uAmbientAbove.ggg * 0.35) * (square(square(1.0 - edge)) * s.daylight);
    vec3 body = albedo * (diffuse * (0.8 - 0.5 * edge * edge) + flake + fill);
#elif defined(GLASS)
    s.alpha = mix(0.42, 1.0, s.alpha);
    vec3 body = albedo * diffuse * (0.09 * s.alpha);
    s.alpha = mix(s.alpha, 1.0, saturate(fresnel * 1.5));
#else
    vec3 body = albedo * mix(diffuse, diffuse * 0.22 + seen * 0.8 + specular * 0.35, s.metal);
#endif
    return body * (1.0 - fresnel) + reflected + s.emission;
#else
    return albedo * diffuse + s.emission;
#endif
}

void main() {
    Surface s = readSurface(vec2(vPosition.w, vNormal.w));
    vec3 view = vPosition.xyz - uEye.xyz;
    float metres = length(view);
    view /= metres;
#ifdef UNLIT
    vec3 color = s.albedo;
#else
    vec3 color = toneMap(shade(s, view));
#endif
    float haze = hazeAmount(metres);
#if defined(GLASS)
    oColor = vec4(mix(color, hazeColor(view) * s.alpha, haze), s.alpha);
#elif defined(BLENDED)
    oColor = vec4(mix(color, hazeColor(view) * uCovers, haze), uCovers) * s.alpha;
#else
    oColor = vec4(mix(color, hazeColor(view), haze), uStandsUp);
#endif
}
