layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;
// The rows of the instance's matrix
layout(location = 5) in vec4 aRowX;
layout(location = 6) in vec4 aRowY;
layout(location = 7) in vec4 aRowZ;
layout(location = 8) in vec4 aTint;

// The texture coordinates ride in the two w: each further output slows a software rasteriser down.
out vec4 vPosition;
#ifndef SHADOW_CASTER
out vec4 vNormal;
out vec4 vColor;
out vec4 vFinish;
#endif

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local));
    gl_Position = uViewProjection * vec4(world, 1.0);
#ifdef SHADOW_CASTER
    vPosition = vec4(aUv, 0.0, 0.0);
#else
    vec3 scaleSquared = aRowX.xyz * aRowX.xyz + aRowY.xyz * aRowY.xyz + aRowZ.xyz * aRowZ.xyz;
    vec3 normal = aNormal / max(scaleSquared, 1e-8);
    vPosition = vec4(world, aUv.x);
    vNormal = vec4(dot(aRowX.xyz, normal), dot(aRowY.xyz, normal), dot(aRowZ.xyz, normal), aUv.y);
    vColor = aColor * aTint;
    vFinish = aFinish;
#endif
}
