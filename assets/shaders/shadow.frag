#ifdef CUTOUT
uniform sampler2D uMainTex;
in vec4 vPosition;
#endif

void main() {
#ifdef CUTOUT
    if (texture(uMainTex, vPosition.xy).a < 0.5) discard;
#endif
}
