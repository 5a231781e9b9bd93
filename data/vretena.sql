-- KORVALIS catalogue: ball screws, DIN 69051-5 flange nuts, machined screw
-- ends, screw-support thrust bearings and the end-fixity coefficients.
-- Built at build time into vretena.sqlite; the program walks every table from
-- its first row, so the stored order below is part of the data.
--
-- Sources: published catalogues of ground ball screws and of 60-degree
-- angular-contact thrust bearings, and the usual handbook coefficients.
-- Figures that are not published are derived; each table says how.

-- ---------------------------------------------------------------------------
-- tiposlon: end fixity of the screw.
--   lambdaf  Euler buckling factor (pinned-pinned = 1): fixed-fixed 4,
--            fixed-supported 2, supported-supported 1, fixed-free 0.25.
--   lambdan  first eigenvalue of the bending vibration (beta*L) for the same
--            ends: 4.730, 3.927, 3.142 (pi), 1.875.
-- With E = 210000 N/mm2 and the root diameter, the sizing formulas
--   dj >= 0.1306 * (Lf^2 * Qmax[daN] / lambdaf)^0.25
--   dj >= 0.195 * n * (Ln/1000)^2 / lambdan^2
-- keep the load at about 1/3 of the Euler load (0.1306 / 0.0996 = 1.31,
-- 1.31^4 = 2.95) and the speed at about 0.42 of the first critical speed
-- (n_cr = 12.35 * lambdan^2 * dj / L^2, L in m).
CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
INSERT INTO tiposlon VALUES ('uu', 4, 4.73);  -- fixed-fixed
INSERT INTO tiposlon VALUES ('uo', 2, 3.927);  -- fixed-supported
INSERT INTO tiposlon VALUES ('oo', 1, 3.142);  -- supported-supported
INSERT INTO tiposlon VALUES ('us', 0.25, 1.875);  -- fixed-free

-- ---------------------------------------------------------------------------
-- vretena: ground ball screws with a single-flange nut after DIN 69051-5.
--   d0, hzv  nominal diameter and lead
--   dj       root (core) diameter of the screw
--   C        dynamic load rating Ca of the nut [N]
--   i        number of ball circuits of the nut
--   ki       nut stiffness coefficient, fitted so that
--            2 * ((ki*i)^2 * F)^(1/3) at F = 0.3*Ca [N] gives the published
--            nut rigidity without preload: ki = (R/2)^1.5 / (i * sqrt(0.3*Ca)),
--            rounded to two decimals (rigidity reproduced within 0.3 N/um)
--   d        diameter of the bearing seat at the fixed end (krajv.dm for
--            d0 25..63; 12 for d0 16, 15 for d0 20, 60 for d0 80, all below
--            the root diameter so that the nut can pass over the end). The
--            smallest thrust bearing in NIPPON has bore 15, so a 16 screw is
--            given that bearing by the bearing look-up.
-- Stored by ascending dj, as the sizing takes the first adequate row.
-- Screws of equal dj follow in ascending lead, i.e. in descending C, so that
-- a look-up by dj lands on the strongest of them. The largest dj (80x10)
-- stands alone on the last row.
-- Published rigidity [N/um] behind each ki is given at the end of the row.
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (16, 16, 13.12, 6800, 2, 8.68, 12);  -- 16x16, R 170
INSERT INTO vretena VALUES (16, 5, 13.32, 7310, 3, 2.9, 12);  -- 16x5, R 110
INSERT INTO vretena VALUES (20, 5, 17.32, 14900, 4, 11.38, 15);  -- 20x5, R 420
INSERT INTO vretena VALUES (20, 10, 17.32, 11300, 3, 11.59, 15);  -- 20x10, R 320
INSERT INTO vretena VALUES (20, 20, 17.32, 7600, 2, 11.27, 15);  -- 20x20, R 210
INSERT INTO vretena VALUES (25, 10, 21.74, 22100, 4, 14.39, 20);  -- 25x10, R 560
INSERT INTO vretena VALUES (25, 5, 22.32, 16500, 4, 13.63, 17);  -- 25x5, R 490
INSERT INTO vretena VALUES (25, 20, 22.32, 12600, 3, 14.76, 17);  -- 25x20, R 390
INSERT INTO vretena VALUES (25, 25, 22.32, 8400, 2, 13.92, 17);  -- 25x25, R 250
INSERT INTO vretena VALUES (32, 10, 26.91, 56400, 5, 14.68, 25);  -- 32x10, R 900
INSERT INTO vretena VALUES (32, 20, 28.74, 19000, 3, 18.51, 20);  -- 32x20, R 520
INSERT INTO vretena VALUES (32, 5, 29.32, 18400, 4, 16.19, 20);  -- 32x5, R 570
INSERT INTO vretena VALUES (40, 10, 34.91, 63400, 5, 17.69, 30);  -- 40x10, R 1060
INSERT INTO vretena VALUES (40, 20, 34.91, 51300, 4, 18.28, 30);  -- 40x20, R 870
INSERT INTO vretena VALUES (40, 5, 37.32, 24700, 5, 20.36, 25);  -- 40x5, R 850
INSERT INTO vretena VALUES (50, 20, 42.47, 98700, 4, 19.51, 40);  -- 50x20, R 1130
INSERT INTO vretena VALUES (50, 10, 44.91, 70500, 5, 21.49, 40);  -- 50x10, R 1250
INSERT INTO vretena VALUES (50, 5, 47.32, 27000, 5, 23.01, 40);  -- 50x5, R 950
INSERT INTO vretena VALUES (63, 20, 55.47, 134300, 5, 24.26, 50);  -- 63x20, R 1680
INSERT INTO vretena VALUES (63, 10, 57.91, 77200, 5, 25.39, 50);  -- 63x10, R 1440
INSERT INTO vretena VALUES (80, 20, 72.47, 124000, 4, 29.33, 60);  -- 80x20, R 1600
INSERT INTO vretena VALUES (80, 10, 74.91, 86200, 5, 29.74, 60);  -- 80x10, R 1660

-- ---------------------------------------------------------------------------
-- Navrtke: the nut of every screw (same d0, hzv, dj; Ca = C of the screw).
-- Single-flange nut after DIN 69051-5, flange with two flats near one end and
-- a short centring collar in front of it; along the axis, from the collar end
-- face: collar L2, flange L7, body L1.
--   D3       diameter of the centring collar
--   L2       length of the collar
--   d1 (D1)  diameter of the nut body (g6)
--   D6       flange diameter          L7   flange width
--   D7       width across the two flats of the flange
--   D4       bolt circle              d5   (D5) diameter of the flange holes
--   L        overall nut length, L = L2 + L7 + L1
--   L1       length of the body from the flange to the far end face
--   L8       collar end face to the axis of the lubrication hole, which runs
--            radially into the flange through the top flat: L8 = L2 + L7/2
--   d4max    largest diameter over the ball-return tube, taken as a
--            diameter (twice the greatest radius over the tube): above D1,
--            below D6
--   L11      flange to the start of the return tube
--   L10      length of the return tube
--   L12      end of the return tube to the end face of the body,
--            L1 = L11 + L10 + L12
--   tip      '1' six flange holes (d0 up to 32), '2' eight holes (above)
-- Published: D1, D6, D4, D5, L7, width across flats D7, hole count (DIN
-- 69051-5 table) and L (nut lengths; 16x5 estimated). The lubrication hole
-- takes an M6 thread up to d0 32 and M8x1 above.
-- Derived: D3 = D1 - 2 up to D1 40, D1 - 3 up to D1 75, D1 - 4 above;
-- L2 = 5 up to d0 20, 6 for d0 25 and 32, 7 for 40 and 50, 8 above;
-- L1 = L - L2 - L7; L8 = L2 + L7/2; d4max = D1 + (D6 - D1)/3 rounded;
-- L11 = L12 = 3 up to d0 20, 4 for d0 25 and 32, 5 for 40 and 50, 6 above;
-- L10 = L1 - L11 - L12.
-- Stored by ascending Ca: the nut scan takes the first nut whose Ca exceeds
-- the required capacity, so it finds the weakest nut that suffices.
-- DNmax: guide limit of the speed-diameter value d0 * n [mm * o/min] of the
-- nut's ball return; 70000 for precision ground screws with the standard
-- external-tube return of these flanged nuts. A maker's own figure for a nut
-- replaces it here.
-- C0a: basic static load rating of the nut [N] (published), against which
-- the largest axial load is checked (static safety fs = C0a / Fmax).
CREATE TABLE Navrtke (Ca REAL, dj REAL, d0 REAL, hzv REAL, model TEXT, d4max REAL, d1 REAL,
                      D3 REAL, D4 REAL, d5 REAL, D6 REAL, D7 REAL, L REAL, L1 REAL, L2 REAL,
                      L7 REAL, L8 REAL, L10 REAL, L11 REAL, L12 REAL, tip TEXT, DNmax REAL,
                      C0a REAL);
INSERT INTO Navrtke VALUES (6800, 13.12, 16, 16, 'FDN 16x16-2', 35, 28, 26, 38, 5.5, 48, 40, 47, 32, 5, 10, 10, 26, 3, 3, '1', 70000, 13850);
INSERT INTO Navrtke VALUES (7310, 13.32, 16, 5, 'FDN 16x5-3', 35, 28, 26, 38, 5.5, 48, 40, 40, 25, 5, 10, 10, 19, 3, 3, '1', 70000, 13310);
INSERT INTO Navrtke VALUES (7600, 17.32, 20, 20, 'FDN 20x20-2', 43, 36, 34, 47, 6.6, 58, 44, 57, 42, 5, 10, 10, 36, 3, 3, '1', 70000, 17300);
INSERT INTO Navrtke VALUES (8400, 22.32, 25, 25, 'FDN 25x25-2', 47, 40, 38, 51, 6.6, 62, 48, 69, 53, 6, 10, 11, 45, 4, 4, '1', 70000, 21700);
INSERT INTO Navrtke VALUES (11300, 17.32, 20, 10, 'FDN 20x10-3', 43, 36, 34, 47, 6.6, 58, 44, 47, 32, 5, 10, 10, 26, 3, 3, '1', 70000, 26600);
INSERT INTO Navrtke VALUES (12600, 22.32, 25, 20, 'FDN 25x20-3', 47, 40, 38, 51, 6.6, 62, 48, 80, 64, 6, 10, 11, 56, 4, 4, '1', 70000, 34360);
INSERT INTO Navrtke VALUES (14900, 17.32, 20, 5, 'FDN 20x5-4', 43, 36, 34, 47, 6.6, 58, 44, 40, 25, 5, 10, 10, 19, 3, 3, '1', 70000, 36400);
INSERT INTO Navrtke VALUES (16500, 22.32, 25, 5, 'FDN 25x5-4', 47, 40, 38, 51, 6.6, 62, 48, 43, 27, 6, 10, 11, 19, 4, 4, '1', 70000, 46120);
INSERT INTO Navrtke VALUES (18400, 29.32, 32, 5, 'FDN 32x5-4', 60, 50, 47, 65, 9, 80, 62, 38, 20, 6, 12, 12, 12, 4, 4, '1', 70000, 59600);
INSERT INTO Navrtke VALUES (19000, 28.74, 32, 20, 'FDN 32x20-3', 60, 50, 47, 65, 9, 80, 62, 87, 69, 6, 12, 12, 61, 4, 4, '1', 70000, 54300);
INSERT INTO Navrtke VALUES (22100, 21.74, 25, 10, 'FDN 25x10-4', 47, 40, 38, 51, 6.6, 62, 48, 60, 44, 6, 10, 11, 36, 4, 4, '1', 70000, 56600);
INSERT INTO Navrtke VALUES (24700, 37.32, 40, 5, 'FDN 40x5-5', 73, 63, 60, 78, 9, 93, 70, 45, 24, 7, 14, 14, 14, 5, 5, '2', 70000, 94900);
INSERT INTO Navrtke VALUES (27000, 47.32, 50, 5, 'FDN 50x5-5', 87, 75, 72, 93, 11, 110, 85, 45, 22, 7, 16, 15, 12, 5, 5, '2', 70000, 119400);
INSERT INTO Navrtke VALUES (51300, 34.91, 40, 20, 'FDN 40x20-4', 73, 63, 60, 78, 9, 93, 70, 110, 89, 7, 14, 14, 79, 5, 5, '2', 70000, 144400);
INSERT INTO Navrtke VALUES (56400, 26.91, 32, 10, 'FDN 32x10-5', 60, 50, 47, 65, 9, 80, 62, 77, 59, 6, 12, 12, 51, 4, 4, '1', 70000, 144800);
INSERT INTO Navrtke VALUES (63400, 34.91, 40, 10, 'FDN 40x10-5', 73, 63, 60, 78, 9, 93, 70, 83, 62, 7, 14, 14, 52, 5, 5, '2', 70000, 184000);
INSERT INTO Navrtke VALUES (70500, 44.91, 50, 10, 'FDN 50x10-5', 87, 75, 72, 93, 11, 110, 85, 80, 57, 7, 16, 15, 47, 5, 5, '2', 70000, 233000);
INSERT INTO Navrtke VALUES (77200, 57.91, 63, 10, 'FDN 63x10-5', 102, 90, 86, 108, 11, 125, 95, 84, 58, 8, 18, 17, 46, 6, 6, '2', 70000, 291900);
INSERT INTO Navrtke VALUES (86200, 74.91, 80, 10, 'FDN 80x10-5', 118, 105, 101, 125, 13.5, 145, 110, 80, 52, 8, 20, 18, 40, 6, 6, '2', 70000, 379800);
INSERT INTO Navrtke VALUES (98700, 42.47, 50, 20, 'FDN 50x20-4', 87, 75, 72, 93, 11, 110, 85, 120, 97, 7, 16, 15, 87, 5, 5, '2', 70000, 274200);
INSERT INTO Navrtke VALUES (124000, 72.47, 80, 20, 'FDN 80x20-4', 138, 125, 121, 145, 13.5, 165, 130, 122, 89, 8, 25, 20.5, 77, 6, 6, '2', 70000, 449100);
INSERT INTO Navrtke VALUES (134300, 55.47, 63, 20, 'FDN 63x20-5', 108, 95, 91, 115, 13.5, 135, 100, 140, 112, 8, 20, 18, 100, 6, 6, '2', 70000, 435300);

-- ---------------------------------------------------------------------------
-- krajv: recommended machined ends for d0 25..63, one row per screw.
-- Fixed end (carries a set of 60-degree thrust bearings), from the end face
-- inwards:
--   d12 x L13  drive journal for the pulley, keyed: DIN 6885 keyway of
--              length L11, starting L5 from the end face
--   d11 x L1   lock-nut thread, fine M-thread of the seat diameter
--              (M17x1, M20x1, M25x1.5, M30x1.5, M40x1.5, M50x1.5)
--   d1  x L2   thread relief (undercut, DIN 76) between the thread and the
--              bearing seat: d1 = d11 - 1.6 for pitch 1, d11 - 2.3 for 1.5
--   dm  x L    bearing seat (h5), shown as d; L = width of a pair of the
--              widest bearing of that bore in NIPPON; each further bearing of
--              a set of three or four adds its width B
--   L12        end face to the shoulder of the screw body,
--              L12 = L13 + L1 + L2 + L
--   L3         plain unthreaded shoulder of the body (diameter d0) between
--              the bearing seat and the start of the ball track,
--              L3 = 5 + 5*(d0 - 25)/38 rounded: 5 at d0 25 to 10 at d0 63
-- Simple-support end (one bearing held by a circlip DIN 471), from the end
-- face inwards:
--   d15 x L15  outer journal
--   d14 x L4   bearing seat, with the circlip groove at its outer end
--   L14        total length of the end, L14 = L15 + L4
-- Published: seat, thread, journal and its length, seat length of the simple
-- end, range of total lengths; the outer journal d15 takes the published
-- circlip-groove diameter of the seat. The lighter nuts get the smaller of
-- the two published seats, the heavy ones the larger.
-- Stored by ascending d0, rows of one d0 by ascending lead; the listing and
-- the look-up by d0 and lead both reach every row.
CREATE TABLE krajv (d0 REAL, hzv REAL, dm REAL, d1 REAL, d11 REAL, d12 REAL, L REAL, L1 REAL,
                    L12 REAL, L2 REAL, L3 REAL, L5 REAL, L11 REAL, L13 REAL, d14 REAL, d15 REAL,
                    L4 REAL, L14 REAL, L15 REAL);
INSERT INTO krajv VALUES (25, 5, 17, 15.4, 17, 14, 30, 14, 77, 3, 5, 4, 22, 30, 17, 16.2, 16, 19.1, 3.1);
INSERT INTO krajv VALUES (25, 10, 20, 18.4, 20, 17, 30, 14, 77, 3, 5, 4, 22, 30, 20, 19, 19, 22.35, 3.35);
INSERT INTO krajv VALUES (25, 20, 17, 15.4, 17, 14, 30, 14, 77, 3, 5, 4, 22, 30, 17, 16.2, 16, 19.1, 3.1);
INSERT INTO krajv VALUES (25, 25, 17, 15.4, 17, 14, 30, 14, 77, 3, 5, 4, 22, 30, 17, 16.2, 16, 19.1, 3.1);
INSERT INTO krajv VALUES (32, 5, 20, 18.4, 20, 17, 30, 14, 77, 3, 6, 4, 22, 30, 20, 19, 19, 22.35, 3.35);
INSERT INTO krajv VALUES (32, 10, 25, 22.7, 25, 20, 30, 15, 89, 4, 6, 4, 32, 40, 25, 23.9, 20, 23.35, 3.35);
INSERT INTO krajv VALUES (32, 20, 20, 18.4, 20, 17, 30, 14, 77, 3, 6, 4, 22, 30, 20, 19, 19, 22.35, 3.35);
INSERT INTO krajv VALUES (40, 5, 25, 22.7, 25, 20, 30, 15, 99, 4, 7, 5, 40, 50, 25, 23.9, 20, 23.35, 3.35);
INSERT INTO krajv VALUES (40, 10, 30, 27.7, 30, 25, 30, 16, 110, 4, 7, 5, 50, 60, 30, 28.6, 21, 24.75, 3.75);
INSERT INTO krajv VALUES (40, 20, 30, 27.7, 30, 25, 30, 16, 110, 4, 7, 5, 50, 60, 30, 28.6, 21, 24.75, 3.75);
INSERT INTO krajv VALUES (50, 5, 40, 37.7, 40, 32, 40, 18, 142, 4, 8, 5, 70, 80, 40, 38, 23, 27.95, 4.95);
INSERT INTO krajv VALUES (50, 10, 40, 37.7, 40, 35, 40, 18, 142, 4, 8, 5, 70, 80, 40, 38, 23, 27.95, 4.95);
INSERT INTO krajv VALUES (50, 20, 40, 37.7, 40, 35, 40, 18, 142, 4, 8, 5, 70, 80, 40, 38, 23, 27.95, 4.95);
INSERT INTO krajv VALUES (63, 10, 50, 47.7, 50, 40, 40, 18, 162, 4, 10, 5, 90, 100, 50, 47, 25, 30.15, 5.15);
INSERT INTO krajv VALUES (63, 20, 50, 47.7, 50, 40, 40, 18, 162, 4, 10, 5, 90, 100, 50, 47, 25, 30.15, 5.15);

-- ---------------------------------------------------------------------------
-- NIPPON: 60-degree angular-contact thrust ball bearings for screw supports,
-- standard preload.
--   d, De, B     bore, outside diameter, width (published)
--   ngu, ngm     limiting speed with oil and with grease [o/min] (published)
--   CB2..CB4     axial rigidity of a set of 2, 3 and 4 bearings [N/um]
--                (published)
--   d1, d2       inner-ring shoulders: d1 = d + 0.30*(De - d),
--                d2 = d + 0.42*(De - d)
--   De2, De1     outer-ring shoulders: De2 = De - 0.42*(De - d),
--                De1 = De - 0.30*(De - d)
--                so that d < d1 < d2 < De2 < De1 < De (rounded to 0.1 mm)
--   oznaka       AKL bore-outside-width
--   Ca, C0a      axial dynamic and static load rating of one bearing [N]
--                (published); the program rates a set from them.
--                The dynamic ratings are one maker's series; the static
--                ratings are another maker's for the same sizes (its
--                dynamic ratings agree within about 10 %), used as printed.
--                For the 47-mm series the first maker prints no static
--                rating but a "limiting axial load" of 26.6 kN; the second
--                maker's basic static rating 32.0 kN is taken instead, so
--                that the column holds one kind of figure: the static
--                safety C0a / Fmax >= 2 then keeps the load of one bearing
--                at or below 16 kN, well under that limiting load.
--                The second maker lists no 45x75. Its C0a is the figure
--                54.3 kN of the 35..40x72 bearings of the same 15-mm-wide
--                series, whose dynamic rating lies below its own (31.5
--                against 33.0 kN): an estimate on the safe side, not a
--                published figure.
-- Stored by ascending bore. Where two bearings share a bore, the lighter
-- series comes first, so the bearing scan takes it.
CREATE TABLE NIPPON (d REAL, De REAL, B REAL, d1 REAL, d2 REAL, De1 REAL, De2 REAL, oznaka TEXT,
                     ngu REAL, ngm REAL, CB2 REAL, CB3 REAL, CB4 REAL, Ca REAL, C0a REAL);
INSERT INTO NIPPON VALUES (15, 47, 15, 24.6, 28.4, 37.4, 33.6, 'AKL 15-47-15', 8000, 6000, 750, 1080, 1470, 21900, 32000);
INSERT INTO NIPPON VALUES (17, 47, 15, 26, 29.6, 38, 34.4, 'AKL 17-47-15', 8000, 6000, 750, 1080, 1470, 21900, 32000);
INSERT INTO NIPPON VALUES (20, 47, 15, 28.1, 31.3, 38.9, 35.7, 'AKL 20-47-15', 8000, 6000, 750, 1080, 1470, 21900, 32000);
INSERT INTO NIPPON VALUES (25, 62, 15, 36.1, 40.5, 50.9, 46.5, 'AKL 25-62-15', 6000, 4500, 1000, 1470, 1960, 28500, 46400);
INSERT INTO NIPPON VALUES (30, 62, 15, 39.6, 43.4, 52.4, 48.6, 'AKL 30-62-15', 5600, 4300, 1030, 1520, 2010, 29200, 46400);
INSERT INTO NIPPON VALUES (35, 72, 15, 46.1, 50.5, 60.9, 56.5, 'AKL 35-72-15', 5000, 3600, 1180, 1710, 2350, 31000, 54300);
INSERT INTO NIPPON VALUES (40, 72, 15, 49.6, 53.4, 62.4, 58.6, 'AKL 40-72-15', 4800, 3600, 1230, 1810, 2400, 31500, 54300);
INSERT INTO NIPPON VALUES (40, 90, 20, 55, 61, 75, 69, 'AKL 40-90-20', 4000, 3000, 1320, 1960, 2650, 59000, 101000);
INSERT INTO NIPPON VALUES (45, 75, 15, 54, 57.6, 66, 62.4, 'AKL 45-75-15', 4300, 3200, 1270, 1910, 2550, 33000, 54300);
INSERT INTO NIPPON VALUES (45, 100, 20, 61.5, 68.1, 83.5, 76.9, 'AKL 45-100-20', 3600, 2600, 1520, 2210, 3000, 61500, 113000);
INSERT INTO NIPPON VALUES (50, 100, 20, 65, 71, 85, 79, 'AKL 50-100-20', 3400, 2600, 1570, 2300, 3100, 63000, 119000);
INSERT INTO NIPPON VALUES (55, 100, 20, 68.5, 73.9, 86.5, 81.1, 'AKL 55-100-20', 3400, 2600, 1570, 2300, 3100, 63000, 119000);
INSERT INTO NIPPON VALUES (55, 120, 20, 74.5, 82.3, 100.5, 92.7, 'AKL 55-120-20', 3000, 2200, 1810, 2650, 3550, 67500, 137000);
INSERT INTO NIPPON VALUES (60, 120, 20, 78, 85.2, 102, 94.8, 'AKL 60-120-20', 3000, 2200, 1810, 2650, 3550, 67500, 137000);
