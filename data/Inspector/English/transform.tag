transform - CSS property
========================

A two-dimensional transformation is applied to an element through the 'transform' property. This
property contains a list of transform functions similar to those allowed by SVG.

Syntax:
  transform: none | <transform-list>;

Values:
  matrix() - Specifies a 2D transformation in the form of a transformation matrix of six values.
  matrix(a,b,c,d,e,f) is equivalent to applying the transformation matrix [a b c d e f]
  matrix3d() - Specifies a 3D transformation as a 4x4 homogeneous matrix of 16 values in
  column-major order.
  none
  perspective() - Specifies a perspective projection matrix.
  rotate() - Specifies a 2D rotation by the angle specified in the parameter about the origin of
  the element, as defined by the transform-origin property.
  rotate3d() - Specifies a clockwise 3D rotation by the angle specified in last parameter about
  the [x,y,z] direction vector described by the first 3 parameters.
  rotateX('angle') - Specifies a clockwise rotation by the given angle about the X axis.
  rotateY('angle') - Specifies a clockwise rotation by the given angle about the Y axis.
  rotateZ('angle') - Specifies a clockwise rotation by the given angle about the Z axis.
  scale() - Specifies a 2D scale operation by the [sx,sy] scaling vector described by the 2
  parameters. If the second parameter is not provided, it is takes a value equal to the first.
  scale3d() - Specifies a 3D scale operation by the [sx,sy,sz] scaling vector described by the 3
  parameters.
  scaleX() - Specifies a scale operation using the [sx,1] scaling vector, where sx is given as
  the parameter.
  scaleY() - Specifies a scale operation using the [sy,1] scaling vector, where sy is given as
  the parameter.
  scaleZ() - Specifies a scale operation using the [1,1,sz] scaling vector, where sz is given as
  the parameter.
  skew() - Specifies a skew transformation along the X and Y axes. The first angle parameter
  specifies the skew on the X axis. The second angle parameter specifies the skew on the Y axis.
  If the second parameter is not given then a value of 0 is used for the Y angle (ie: no skew on
  the Y axis).
  skewX() - Specifies a skew transformation along the X axis by the given angle.
  skewY() - Specifies a skew transformation along the Y axis by the given angle.
  translate() - Specifies a 2D translation by the vector [tx, ty], where tx is the first
  translation-value parameter and ty is the optional second translation-value parameter.
  translate3d() - Specifies a 3D translation by the vector [tx,ty,tz], with tx, ty and tz being
  the first, second and third translation-value parameters respectively.
  translateX() - Specifies a translation by the given amount in the X direction.
  translateY() - Specifies a translation by the given amount in the Y direction.
  translateZ() - Specifies a translation by the given amount in the Z direction. Note that
  percentage values are not allowed in the translateZ translation-value, and if present are
  evaluated as 0.

Example:
p { transform: rotate(10deg); }
<p style="transform: rotate(10deg)">Text</p>
