// Particles, flares, marks and sprites. The vertex colour is premultiplied, so with alpha 0 it only adds light.
uniform sampler2D uMainTex;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
#ifdef LAMP_POOL
    float away = dot(vUv, vUv);
    oColor = vec4(vColor.rgb * (saturate(1.0 - away) / (1.0 + 2.2 * away)), vColor.a);
#else
    vec4 texel = texture(uMainTex, vUv, -0.5);
    oColor = vec4(texel.rgb, 1.0) * vColor * texel.a;
#endif
}
