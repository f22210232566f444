// What all shaders of a pass share; it mirrors FrameUniforms. Lighting is worked out in linear light, for which a
// display colour is squared. The sky and the haze are given as display colours.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uMirroredViewProjection; // of the picture that wet roads mirror
    mat4 uNearShadow;    // world to shadow map
    mat4 uFarShadow;
    vec4 uEye;           // w: seconds
    vec4 uLightDir;      // towards the light; w: shadow strength
    vec4 uLightColor;    // w: exposure
    vec4 uAmbientAbove;  // w: reflection intensity
    vec4 uAmbientBelow;  // w: how much of the light a panorama's scenery gives back
    vec4 uZenith;        // w: stars, 0..1
    vec4 uHorizon;       // w: haze per metre
    vec4 uSunGlow;
    vec4 uSunDir;        // w: the disc's radius, radians
    vec4 uMoonDir;       // w: its brightness
    vec4 uCloudLit;      // w: opacity
    vec4 uCloudShade;    // w: cover, 0..1
    vec4 uShadowTexels;  // metres for the near and the far map; the near map's texel in uv
    vec4 uLampArea;      // the lamp map's corner x and z, 1 / its width, its lowest height
    vec4 uPixel;         // 1 / the target's size
    vec4 uLights[12];    // for each: position and 1 / range squared; colour and cone slope; direction and cone offset
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float square(float x) { return x * x; }

vec3 hazeColor(vec3 dir) {
    float sunward = square(square(dot(dir, uSunDir.xyz) * 0.5 + 0.5));
    return uHorizon.rgb + uSunGlow.rgb * sunward;
}

vec3 skyColor(vec3 dir) {
    float low = square(square(1.0 - saturate(dir.y)));
    return mix(uZenith.rgb, hazeColor(dir), low);
}

float hazeAmount(float metres) { return 0.92 - 0.92 * exp2(-metres * uHorizon.w); }

// Linear light to the display: straight in the dark, with a soft shoulder.
vec3 toneMap(vec3 light) {
    // Multisampling reads values from just outside a triangle, and the root of a negative light is undefined.
    light = max(light * uLightColor.w, 0.0);
    return sqrt(light * inversesqrt(1.0 + 0.86 * light * light));
}
