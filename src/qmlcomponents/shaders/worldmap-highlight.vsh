// A highlighted sprite: the textured quad of the sprite node. positionAndSize (the drawn
// rectangle in item coordinates) is part of the interface every highlight shader offers; this
// tint needs no place within the sprite.
attribute highp vec4 aVertex;
attribute highp vec2 aTexCoord;
uniform highp mat4 qt_Matrix;
uniform highp vec4 positionAndSize;
varying highp vec2 vTexCoord;

void main()
{
    vTexCoord = aTexCoord;
    gl_Position = qt_Matrix * aVertex;
}
