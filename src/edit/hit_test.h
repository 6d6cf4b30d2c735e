/* Which area of the preview a point lies in, and which element that
 * selects.
 *
 * Areas are tested in a fixed order and the first that holds the point
 * wins: buttons before labels, labels before titles, grips before handles,
 * so an element that lies on top of another is the one hit. With Alt held
 * a focused button selects the pressed-button record and a label selects
 * its title. Points are in window coordinates; the rectangles are those of
 * the geometry given, the last layout's. */
#ifndef VANTIGLAZE_HIT_TEST_H
#define VANTIGLAZE_HIT_TEST_H

#include <windows.h>

#include "render/preview_geometry.h"
#include "style/element_style.h"

struct Hit {
    int hitArea;           /* HitArea */
    ElementStyle* element; /* the record it selects, or NULL */
};

/* The area under the point, every area tested. */
Hit hitAt(const PreviewGeometry* geometry, POINT point, bool altDown);

/* The same, only the two labels tested: the caption hit's and the double
 * click's test. HIT_NONE and NULL elsewhere. */
Hit labelHitAt(const PreviewGeometry* geometry, POINT point, bool altDown);

/* The element an area selects (the element menus' title), ELEMENT_COUNT
 * for none, the panel, and areas that never occur. */
ElementId elementOfHitArea(int hitArea);

#endif
