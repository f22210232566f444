// The interface's triangles, which come in window pixels from the top left.
uniform vec2 windowSize;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;

out vec2 uv;
out vec4 color;

void main() {
    uv = texel;
    color = tint;
    gl_Position = vec4((position / windowSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
