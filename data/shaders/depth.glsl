// The sun's view, of which only the depth is kept.
#include "view.glsl"
#include "material.glsl"

#if CUTOUT
VARYING vec2 v_uv;
#endif

void main() {
#if VERTEX
    gl_Position = u_view_projection * vec4(PlaceVertex(), 1.0);
#if CUTOUT
    v_uv = a_uv * UV_SCALE + UV_OFFSET;
#endif
#elif CUTOUT
    // Unfiltered, which is much cheaper: the shadow is blurred when it is read.
    if (texelFetch(u_texture, ivec2(fract(v_uv) * vec2(textureSize(u_texture, 0))), 0).a < 0.5) discard;
#endif
}
