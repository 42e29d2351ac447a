// The quads of the interface: rounded rectangles, their borders and shadows, pictures and lettering.

VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING vec4 v_box;  // xy: pixels from its middle; zw: half its size
VARYING vec4 v_style;

#define CORNER_RADIUS v_style.x
#define BORDER v_style.y
#define EDGE_WIDTH v_style.z
#define FIELD_EDGE v_style.w

#if VERTEX

uniform vec4 u_parameters[1];  // xy: the size of a pixel

layout(location = 0) in vec4 a_position_and_uv;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_box;
layout(location = 3) in vec4 a_style;

void main() {
    gl_Position = vec4((a_position_and_uv.xy * u_parameters[0].xy - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    v_uv = a_position_and_uv.zw;
    v_color = a_color;
    v_box = a_box;
    v_style = a_style;
}

#else

uniform sampler2D u_texture;
out vec4 o_color;

float Coverage() {
    vec2 beyond = abs(v_box.xy) - v_box.zw + CORNER_RADIUS;
    float depth = CORNER_RADIUS - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    return smoothstep(-0.6, 0.6, min(depth, BORDER - depth) / EDGE_WIDTH);
}

void main() {
    vec4 color = v_color;
#if TEXTURED
    vec4 texel = texture(u_texture, v_uv, -0.5);
#if DISTANCE_FIELD
    float per_pixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-3);
    texel.a = clamp((texel.a - FIELD_EDGE) / (per_pixel * EDGE_WIDTH) + 0.5, 0.0, 1.0) * step(0.004, texel.a);
#endif
    color *= FIELD_EDGE < 0.0 ? vec4(1.0) : texel;
#else
    color.rgb += (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0;  // wide gradients would show bands
#endif
    o_color = vec4(color.rgb, 1.0) * (color.a * Coverage());
}

#endif
