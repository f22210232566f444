// Writes premultiplied colour. SHADING: 0 flat, 1 a premultiplied picture, 2 a picture with straight alpha.
precision highp float;

uniform sampler2D picture;

in vec2 uv;
in vec4 color;

out vec4 result;

// Takes the sharper mipmap, as pictures are drawn at sizes between two of them.
const float kSharpen = -0.5;

void main() {
#if SHADING == 0
    result = color;
#elif SHADING == 1
    result = color * texture(picture, uv, kSharpen);
#else
    vec4 straight = texture(picture, uv, kSharpen);
    result = color * vec4(straight.rgb * straight.a, straight.a);
#endif
}
