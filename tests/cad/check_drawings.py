#!/usr/bin/python3
"""Reads the DXF drawings of screw ends and nuts back with a CAD reader
(ezdxf) and checks them against the catalogue they were drawn from: a valid
R12 file in millimetres, the layers, every dimension measuring exactly the
catalogue value it stands for and starting on the drawn geometry, the nut's
holes on their circle, and no drawing for a screw without end dimensions.

Run by CTest with the writer, the catalogue and a folder to write into; with
--png also draws the 40x10 drawings to PNG files there, to be looked at.
"""

import argparse
import math
import os
import sqlite3
import subprocess
import sys

import ezdxf

LAYERS = {"KONTURA": "CONTINUOUS", "NEVIDLJIVE": "DASHED", "OSE": "CENTER", "KOTE": "CONTINUOUS",
          "SRAFURA": "CONTINUOUS", "TANKE": "CONTINUOUS", "ZAGLAVLJE": "CONTINUOUS"}
END_FIELDS = ["d0", "dm", "d1", "d11", "d12", "L", "L1", "L2", "L3", "L5", "L11", "L12", "L13",
              "d14", "d15", "L4", "L14", "L15"]
NUT_FIELDS = ["d4max", "d1", "D3", "D4", "d5", "D6", "D7", "L", "L1", "L2", "L7", "L8", "L10", "L11", "L12"]
# Dimensions of a diameter seen from one side only: measured from a point
# of the other side that is not drawn.
HALF = {"Navrtke.d4max"}
NO_DATA = "U bazi ne postoje podaci za proracunato vreteno"

# (screw, separator): the smallest and the largest end, a flange of each
# shape, and the locale's comma once.
SCREWS = [("25x5", "."), ("32x10", "."), ("40x10", "."), ("50x20", "."), ("63x20", "."), ("40x10", ",")]
# Screws of the catalogue outside the diameters that have end dimensions.
WITHOUT_ENDS = ["16x5", "80x10"]

EPS = 1e-9
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def number_text(value, separator):
    """The catalogue's value as the program writes numbers: at most 15
    significant digits, no trailing zeros."""
    return ("%.15g" % value).replace(".", separator)


def row(catalogue, table, screw):
    d0, hzv = (float(v) for v in screw.split("x"))
    with sqlite3.connect("file:%s?mode=ro" % catalogue, uri=True) as db:
        db.row_factory = sqlite3.Row
        found = db.execute("SELECT * FROM %s WHERE d0 = ? AND hzv = ?" % table, (d0, hzv)).fetchone()
    return {k.lower(): found[k] for k in found.keys()}


def on_segment(p, a, b):
    ab, ap = b - a, p - a
    length = ab.magnitude
    if length < EPS:
        return ap.magnitude < 1e-6
    t = ap.dot(ab) / length ** 2
    return -1e-9 <= t <= 1 + 1e-9 and abs(ab.x * ap.y - ab.y * ap.x) / length < 1e-6


def on_curve(p, e):
    return abs((p - e.dxf.center).magnitude - e.dxf.radius) < 1e-6


def on_geometry(p, msp):
    """On a drawn edge or centre line: a line, circle or arc of those layers."""
    for e in msp.query('LINE[layer=="KONTURA" | layer=="OSE"]'):
        if on_segment(p, e.dxf.start, e.dxf.end):
            return True
    return any(on_curve(p, e) for e in msp.query('CIRCLE ARC[layer=="KONTURA" | layer=="OSE"]'))


def check_file(path, table, fields, values, separator, name):
    doc = ezdxf.readfile(path)
    check(doc.dxfversion == "AC1009", "%s: version %s, not R12" % (name, doc.dxfversion))
    check(doc.header.get("$INSUNITS") == 4, "%s: not in millimetres" % name)
    auditor = doc.audit()
    check(not auditor.has_errors, "%s: the reader's audit finds %s" % (name, [str(e) for e in auditor.errors]))
    for layer, linetype in LAYERS.items():
        check(layer in doc.layers and doc.layers.get(layer).dxf.linetype == linetype,
              "%s: no layer %s drawn %s" % (name, layer, linetype))
    msp = doc.modelspace()
    check(all(e.dxf.layer in LAYERS for e in msp), "%s: an entity outside the drawing's layers" % name)
    # Every layer carries something, but the end, seen whole, has no hidden edge.
    for layer in [name for name in LAYERS if name != "NEVIDLJIVE" or table == "Navrtke"]:
        check(len(msp.query('*[layer=="%s"]' % layer)) > 0, "%s: nothing on layer %s" % (name, layer))

    seen = set()
    for dim in msp.query("DIMENSION"):
        stands = [t.value for t in dim.get_xdata("KORVALIS")][0]
        field = stands.split(".")[1].lower()
        seen.add(field)
        expected = values[field]
        measured = dim.get_measurement()
        check(abs(measured - expected) < EPS, "%s: %s measures %r, the catalogue says %r"
              % (name, stands, measured, expected))
        shown = number_text(expected, separator)
        check(shown in dim.dxf.text, "%s: %s shows %r, not %s" % (name, stands, dim.dxf.text, shown))
        block_texts = [e.dxf.text for e in doc.blocks.get(dim.dxf.geometry).query("TEXT")]
        check(block_texts == [dim.dxf.text], "%s: %s draws %r" % (name, stands, block_texts))
        if dim.dimtype == 3:  # diameter: both points on the circle measured
            centre = (dim.dxf.defpoint + dim.dxf.defpoint4) / 2
            points = [dim.dxf.defpoint, dim.dxf.defpoint4]
            check(any(on_curve(p, e) and (e.dxf.center - centre).magnitude < 1e-6
                      for p in points for e in msp.query("CIRCLE ARC")),
                  "%s: %s measures no drawn circle" % (name, stands))
        else:
            points = [dim.dxf.defpoint3] if stands in HALF else [dim.dxf.defpoint2, dim.dxf.defpoint3]
            for p in points:
                check(on_geometry(p, msp), "%s: %s starts at %s, off the drawing" % (name, stands, p))
    check(seen == {f.lower() for f in fields}, "%s: dimensions of %s, not of %s" % (name, sorted(seen), fields))
    return doc


def check_holes(doc, values, name):
    msp = doc.modelspace()
    bolt = [c for c in msp.query('CIRCLE[layer=="OSE"]') if abs(c.dxf.radius - values["d4"] / 2) < EPS]
    check(len(bolt) == 1, "%s: no bolt circle of diameter D4" % name)
    if not bolt:
        return
    centre = bolt[0].dxf.center
    holes = [c for c in msp.query('CIRCLE[layer=="KONTURA"]') if abs(c.dxf.radius - values["d5"] / 2) < EPS]
    count = {"1": 6, "2": 8}[str(values["tip"])]
    check(len(holes) == count, "%s: %d holes of D5, flange shape %s has %d" % (name, len(holes), values["tip"], count))
    angles = []
    for h in holes:
        offset = h.dxf.center - centre
        check(abs(offset.magnitude - values["d4"] / 2) < 1e-9, "%s: a hole off its circle by %g"
              % (name, offset.magnitude - values["d4"] / 2))
        angles.append(round(math.degrees(math.atan2(offset.y, offset.x)) % 360, 6))
    # Two groups on the round sides, 30 degrees apart, symmetric about the flats.
    per_side = count // 2
    expected = sorted(round((side + (k - (per_side - 1) / 2) * 30) % 360, 6)
                      for side in (0, 180) for k in range(per_side))
    check(sorted(angles) == expected, "%s: holes at %s degrees, not %s" % (name, sorted(angles), expected))


def render(path, png):
    """Draws the file with the reader's own renderer, which must take every entity."""
    import logging
    import matplotlib
    matplotlib.use("Agg")
    logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)  # the CAD font, replaced
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.addons.drawing.properties import LayoutProperties
    doc = ezdxf.readfile(path)
    figure = plt.figure(figsize=(16, 11))
    axes = figure.add_axes([0, 0, 1, 1])
    context = RenderContext(doc)
    context.set_current_layout(doc.modelspace())  # the layers, which a layout given below leaves unread
    paper = LayoutProperties.from_layout(doc.modelspace())
    paper.set_colors("#FFFFFF")
    Frontend(context, MatplotlibBackend(axes)).draw_layout(doc.modelspace(), finalize=True,
                                                           layout_properties=paper)
    figure.savefig(png, dpi=300, facecolor="white")
    plt.close(figure)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--writer", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--png", action="store_true")
    args = parser.parse_args()

    for separator in sorted({s for _, s in SCREWS}):
        folder = os.path.join(args.folder, "comma" if separator == "," else "point")
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):
            os.remove(os.path.join(folder, old))
        screws = [s for s, sep in SCREWS if sep == separator] + WITHOUT_ENDS
        run = subprocess.run([args.writer, args.catalogue, folder, separator] + screws,
                             capture_output=True, text=True)
        check(run.returncode == 0, "writer failed: %s" % run.stderr)
        # A screw without end dimensions: today's message, once for each drawing, and no file.
        told = run.stdout.splitlines()
        for screw in WITHOUT_ENDS:
            check(told.count("%s: %s" % (screw, NO_DATA)) == 2, "%s: told %r" % (screw, told))
            for kind in ("kraj", "navrtka"):
                check(not os.path.exists(os.path.join(folder, "KORVALIS-%s-%s.dxf" % (kind, screw))),
                      "%s: a drawing without end dimensions" % screw)
        for screw in screws:
            if screw in WITHOUT_ENDS:
                continue
            end = os.path.join(folder, "KORVALIS-kraj-%s.dxf" % screw)
            nut = os.path.join(folder, "KORVALIS-navrtka-%s.dxf" % screw)
            check_file(end, "krajv", END_FIELDS, row(args.catalogue, "krajv", screw), separator, end)
            values = row(args.catalogue, "Navrtke", screw)
            doc = check_file(nut, "Navrtke", NUT_FIELDS, values, separator, nut)
            check_holes(doc, values, nut)
            title = [t.dxf.text for t in doc.modelspace().query('TEXT[layer=="ZAGLAVLJE"]')]
            check("Vreteno %s" % screw.replace(".", separator) in title and args.program in title
                  and any(t.startswith("Katalog: ") and t.endswith("vretena.sqlite") for t in title)
                  and "Navrtka %s prema DIN 69051-5" % values["model"] in title,
                  "%s: title block %r" % (nut, title))
            if args.png and screw == "40x10" and separator == ".":
                render(end, end[:-4] + ".png")
                render(nut, nut[:-4] + ".png")

    for failure in failures:
        print("FAILED:", failure)
    print("%d problems in the drawings" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
