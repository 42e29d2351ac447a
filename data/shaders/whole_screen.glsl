// A rectangle that covers the picture.

VARYING vec2 v_uv;

#if VERTEX
void main() {
    v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(v_uv * 2.0 - 1.0, 1.0, 1.0);
}
#else
uniform highp sampler2D u_texture;  // a lower precision would cost conversions
out vec4 o_color;
#endif
