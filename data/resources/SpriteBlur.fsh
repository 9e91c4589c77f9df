// Box blur: the mean of a (2n + 1) x (2n + 1) grid of samples spread over the blur radius,
// n being the sample number; the radius and the texture size are in pixels.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D CC_Texture0;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

void main() {
    vec4 colour = texture2D(CC_Texture0, v_texCoord);
    if (blurRadius > 0.0 && sampleNum > 0.0) {
        vec2 unit = 1.0 / resolution;
        float step = blurRadius / sampleNum;
        vec4 sum = vec4(0.0);
        float count = 0.0;
        for (float x = -sampleNum; x <= sampleNum; x += 1.0) {
            for (float y = -sampleNum; y <= sampleNum; y += 1.0) {
                sum += texture2D(CC_Texture0, v_texCoord + vec2(x, y) * step * unit);
                count += 1.0;
            }
        }
        colour = sum / count;
    }
    gl_FragColor = colour * v_fragmentColor;
}
