// A highlighted sprite: the sprite's colour moved toward the highlight colour by the colour's
// alpha (the pulse), keeping the sprite's own coverage. Textures are premultiplied.
uniform sampler2D spriteTexture;
uniform lowp float qt_Opacity;
uniform lowp vec4 highlightColor;
varying highp vec2 vTexCoord;

void main()
{
    lowp vec4 spriteColor = texture2D(spriteTexture, vTexCoord);
    lowp vec3 tinted = mix(spriteColor.rgb, highlightColor.rgb * spriteColor.a, highlightColor.a);
    gl_FragColor = vec4(tinted, spriteColor.a) * qt_Opacity;
}
