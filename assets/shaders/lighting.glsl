// The light that arrives at a surface, and what it mirrors.
uniform highp sampler2DShadow uNearShadowMap;
uniform highp sampler2DShadow uFarShadowMap;
uniform sampler2D uLampMap;
uniform sampler2D uPanorama;

float insideMap(vec3 at, float sharpness) {
    vec2 edge = abs(at.xy - 0.5);
    return saturate((0.5 - max(edge.x, edge.y)) * sharpness);
}

// 1 in the sun. Without `fine` only the shadows of the fixed world fall on the surface.
float sunlight(vec3 position, vec3 normal, float fine) {
    float lit = 1.0;
#ifdef FAR_SHADOWS
    vec3 far = (uFarShadow * vec4(position + normal * uShadowTexels.y, 1.0)).xyz;
    lit = mix(1.0, texture(uFarShadowMap, far), insideMap(far, 12.0));
#endif
#ifdef SHADOWS
    vec3 near = (uNearShadow * vec4(position + normal * uShadowTexels.x, 1.0)).xyz;
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.4, 0.0) * uShadowTexels.z, b = vec3(-a.y, a.x, 0.0);
    float sharp = 0.25 * (texture(uNearShadowMap, near + a) + texture(uNearShadowMap, near - a) +
                          texture(uNearShadowMap, near + b) + texture(uNearShadowMap, near - b));
#else
    float sharp = texture(uNearShadowMap, near);
#endif
    lit = mix(lit, sharp, insideMap(near, 14.0) * fine);
#endif
    return mix(1.0, lit, uLightDir.w);
}

// Walls that face different ways differ a little, so that shapes read in the shade too.
vec3 ambientLight(vec3 normal) {
    return mix(uAmbientBelow.rgb, uAmbientAbove.rgb, normal.y * 0.5 + 0.5) * (1.0 + dot(normal.xz, vec2(0.13, -0.07)));
}

// The lamp map holds the pools of all street lamps as seen from above, and in alpha the height of the lamp.
vec3 lampLight(vec3 position, vec3 normal) {
    vec3 at = vec3((position.xz - uLampArea.xy) * uLampArea.z, 0.0);
    vec4 pool = textureLod(uLampMap, at.xy, 0.0);
    float below = uLampArea.w + pool.a * 128.0 - position.y;
    float reach = saturate(below * 0.2 + 0.7 - 0.5 * normal.y) * saturate(3.0 - below * 0.1);
    return pool.rgb * pool.rgb * (reach * insideMap(at, 8.0) * (1.45 + 1.35 * normal.y));
}

// The highlight of a light from `toLight`, for a mirror direction and a roughness squared.
float highlight(vec3 mirror, vec3 toLight, float rough) {
    return rough / square(rough + 1.001 - dot(mirror, toLight)) * 0.25;
}

#if defined(FOUR_LIGHTS)
#define LIGHT_COUNT 4
#elif defined(ONE_LIGHT)
#define LIGHT_COUNT 1
#else
#define LIGHT_COUNT 0
#endif

void addLocalLights(vec3 position, vec3 normal, vec3 mirror, float rough, inout vec3 diffuse, inout vec3 specular) {
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        vec4 place = uLights[i * 3], color = uLights[i * 3 + 1], cone = uLights[i * 3 + 2];
        vec3 toLight = place.xyz - position;
        float distanceSquared = dot(toLight, toLight) + 1e-4;
        toLight *= inversesqrt(distanceSquared);
        float near = distanceSquared * place.w;
        float strength = square(saturate(1.0 - near)) / (1.0 + 6.0 * near);
        strength *= square(saturate(dot(toLight, cone.xyz) * color.w + cone.w));
        // Headlights graze the road, which must light up all the same.
        float facing = saturate(dot(normal, toLight) * 0.55 + 0.45);
        diffuse += color.rgb * (strength * facing);
        specular += color.rgb * (strength * facing * highlight(mirror, toLight, rough));
    }
}

// Longitude, -0.5..0.5, to within a third of a degree.
float longitude(vec2 d) {
    vec2 a = abs(d);
    float t = (a.x - a.y) / (a.x + a.y + 1e-6);
    float turn = 0.125 + (0.15625 - 0.03125 * t * t) * t;
    return sign(d.x) * (d.y < 0.0 ? 0.5 - turn : turn);
}

vec3 surroundings(vec3 mirror, float gloss) {
    vec3 sky = skyColor(mirror);
    // A paler sky than the true one keeps red paint from turning purple.
    sky = mix(sky, sky.ggg, 0.35);
    vec3 light = mix(uAmbientBelow.rgb * 0.35, sky * sky * 1.4, saturate(mirror.y * (2.0 + 14.0 * gloss) + 0.7));
#ifdef PANORAMA
    float latitude = mirror.y * (0.3 + 0.2 * mirror.y * mirror.y);
    vec4 scenery = textureLod(uPanorama, vec2(longitude(mirror.xz), -latitude) + 0.5, 5.6 - 5.0 * gloss);
    vec3 linear = scenery.rgb * scenery.rgb;
    light = mix(light, linear * uAmbientBelow.w + linear * linear * linear * 7.0, scenery.a);
#endif
    return light * uAmbientAbove.w;
}
