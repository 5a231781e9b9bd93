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
-- Single-flange nut after DIN 69051-5, flange with two flats, drawn thus:
--   d1 (D1)  diameter of the ground fit of the nut body (g6)
--   D6       flange diameter          L7   flange width (flange at one end)
--   D4       bolt circle              d5   (D5) diameter of the flange holes
--   L        overall nut length
--   L1       length of the body behind the flange, L1 = L - L7
--   L2       length of the ground fit D1, measured from the flange; the rest
--            of the body is relieved to the return system
--   d4max    largest diameter over the ball-return system (the relieved part
--            of the body), below D1 so that the nut enters its D1 bore
--   D3       diameter of the wiper-seal recess in both end faces
--   L10      depth of that recess
--   D7       lubrication port thread, radial in one flat of the flange
--   L8       position of the lubrication port from the flange end face (L7/2)
--   L11      width across the flats of the flange
--   L12      usable depth of the lubrication thread
--   tip      '1' six flange holes (d0 up to 32), '2' eight holes (above)
-- Published: D1, D6, D4, D5, L7, width across flats, lubrication thread,
-- hole count (DIN 69051-5 table) and L (nut lengths; 16x5 estimated).
-- Derived: L1 = L - L7; L2 = half of L1, not below 10; d4max = D1 - 2
-- (D1 - 3 from D1 63 up); D3 = d0 + 0.3*(D1 - d0) rounded; L10 = 3 up to
-- d0 25, 4 for d0 32 and 40, 5 above; L8 = L7/2; L12 = 6 for M6, 8 for M8x1.
-- Stored by ascending Ca: the nut scan takes the first nut whose Ca exceeds
-- the required capacity, so it finds the weakest nut that suffices.
CREATE TABLE Navrtke (Ca REAL, dj REAL, d0 REAL, hzv REAL, model TEXT, d4max REAL, d1 REAL,
                      D3 REAL, D4 REAL, d5 REAL, D6 REAL, D7 TEXT, L REAL, L1 REAL, L2 REAL,
                      L7 REAL, L8 REAL, L10 REAL, L11 REAL, L12 REAL, tip TEXT);
INSERT INTO Navrtke VALUES (6800, 13.12, 16, 16, 'FDN 16x16-2', 26, 28, 20, 38, 5.5, 48, 'M6', 47, 37, 18, 10, 5, 3, 40, 6, '1');
INSERT INTO Navrtke VALUES (7310, 13.32, 16, 5, 'FDN 16x5-3', 26, 28, 20, 38, 5.5, 48, 'M6', 40, 30, 15, 10, 5, 3, 40, 6, '1');
INSERT INTO Navrtke VALUES (7600, 17.32, 20, 20, 'FDN 20x20-2', 34, 36, 25, 47, 6.6, 58, 'M6', 57, 47, 24, 10, 5, 3, 44, 6, '1');
INSERT INTO Navrtke VALUES (8400, 22.32, 25, 25, 'FDN 25x25-2', 38, 40, 30, 51, 6.6, 62, 'M6', 69, 59, 30, 10, 5, 3, 48, 6, '1');
INSERT INTO Navrtke VALUES (11300, 17.32, 20, 10, 'FDN 20x10-3', 34, 36, 25, 47, 6.6, 58, 'M6', 47, 37, 18, 10, 5, 3, 44, 6, '1');
INSERT INTO Navrtke VALUES (12600, 22.32, 25, 20, 'FDN 25x20-3', 38, 40, 30, 51, 6.6, 62, 'M6', 80, 70, 35, 10, 5, 3, 48, 6, '1');
INSERT INTO Navrtke VALUES (14900, 17.32, 20, 5, 'FDN 20x5-4', 34, 36, 25, 47, 6.6, 58, 'M6', 40, 30, 15, 10, 5, 3, 44, 6, '1');
INSERT INTO Navrtke VALUES (16500, 22.32, 25, 5, 'FDN 25x5-4', 38, 40, 30, 51, 6.6, 62, 'M6', 43, 33, 16, 10, 5, 3, 48, 6, '1');
INSERT INTO Navrtke VALUES (18400, 29.32, 32, 5, 'FDN 32x5-4', 48, 50, 37, 65, 9, 80, 'M6', 38, 26, 13, 12, 6, 4, 62, 6, '1');
INSERT INTO Navrtke VALUES (19000, 28.74, 32, 20, 'FDN 32x20-3', 48, 50, 37, 65, 9, 80, 'M6', 87, 75, 38, 12, 6, 4, 62, 6, '1');
INSERT INTO Navrtke VALUES (22100, 21.74, 25, 10, 'FDN 25x10-4', 38, 40, 30, 51, 6.6, 62, 'M6', 60, 50, 25, 10, 5, 3, 48, 6, '1');
INSERT INTO Navrtke VALUES (24700, 37.32, 40, 5, 'FDN 40x5-5', 60, 63, 47, 78, 9, 93, 'M8x1', 45, 31, 16, 14, 7, 4, 70, 8, '2');
INSERT INTO Navrtke VALUES (27000, 47.32, 50, 5, 'FDN 50x5-5', 72, 75, 58, 93, 11, 110, 'M8x1', 45, 29, 14, 16, 8, 5, 85, 8, '2');
INSERT INTO Navrtke VALUES (51300, 34.91, 40, 20, 'FDN 40x20-4', 60, 63, 47, 78, 9, 93, 'M8x1', 110, 96, 48, 14, 7, 4, 70, 8, '2');
INSERT INTO Navrtke VALUES (56400, 26.91, 32, 10, 'FDN 32x10-5', 48, 50, 37, 65, 9, 80, 'M6', 77, 65, 32, 12, 6, 4, 62, 6, '1');
INSERT INTO Navrtke VALUES (63400, 34.91, 40, 10, 'FDN 40x10-5', 60, 63, 47, 78, 9, 93, 'M8x1', 83, 69, 34, 14, 7, 4, 70, 8, '2');
INSERT INTO Navrtke VALUES (70500, 44.91, 50, 10, 'FDN 50x10-5', 72, 75, 58, 93, 11, 110, 'M8x1', 80, 64, 32, 16, 8, 5, 85, 8, '2');
INSERT INTO Navrtke VALUES (77200, 57.91, 63, 10, 'FDN 63x10-5', 87, 90, 71, 108, 11, 125, 'M8x1', 84, 66, 33, 18, 9, 5, 95, 8, '2');
INSERT INTO Navrtke VALUES (86200, 74.91, 80, 10, 'FDN 80x10-5', 102, 105, 88, 125, 13.5, 145, 'M8x1', 80, 60, 30, 20, 10, 5, 110, 8, '2');
INSERT INTO Navrtke VALUES (98700, 42.47, 50, 20, 'FDN 50x20-4', 72, 75, 58, 93, 11, 110, 'M8x1', 120, 104, 52, 16, 8, 5, 85, 8, '2');
INSERT INTO Navrtke VALUES (124000, 72.47, 80, 20, 'FDN 80x20-4', 122, 125, 94, 145, 13.5, 165, 'M8x1', 122, 97, 48, 25, 12.5, 5, 130, 8, '2');
INSERT INTO Navrtke VALUES (134300, 55.47, 63, 20, 'FDN 63x20-5', 92, 95, 73, 115, 13.5, 135, 'M8x1', 140, 120, 60, 20, 10, 5, 100, 8, '2');

-- ---------------------------------------------------------------------------
-- krajv: recommended machined ends for d0 25..63, one row per screw.
-- Fixed end (carries a set of 60-degree thrust bearings), from the end face:
--   d12 x L3   drive journal for the pulley, keyed (DIN 6885 key, keyway of
--              length L13 starting L11 from the end face)
--   d1  x L5   thread undercut (DIN 76) between lock-nut thread and seat:
--              d1 = d11 - 1.6 for pitch 1, d11 - 2.3 for pitch 1.5
--   d11 x L1   lock-nut thread, fine M-thread of the seat diameter
--              (M17x1, M20x1, M25x1.5, M30x1.5, M40x1.5, M50x1.5)
--   dm  x L    bearing seat (h5), L = width of a pair of the widest bearing
--              of that bore in NIPPON; each further bearing of a set of three
--              or four adds its width B
--   L2         end face to bearing seat, L2 = L3 + L1 + L5
--   L12        total length of the end, L12 = L2 + L
-- Simple-support end (one bearing held by a circlip DIN 471):
--   d14 x L4   bearing seat, L4 from the shoulder to the circlip groove
--   d15 x L15  circlip groove diameter and width
--   L14        total length, L14 = L4 + L15 + an outer land of 2 mm
--              (3 mm from seat 40 up)
-- Published: seat, thread, journal and its length, groove diameter and width,
-- seat length of the simple end, range of total lengths. The lighter nuts get
-- the smaller of the two published seats, the heavy ones the larger.
-- Stored by ascending d0, rows of one d0 by ascending lead; the listing and
-- the look-up by d0 and lead both reach every row.
CREATE TABLE krajv (d0 REAL, hzv REAL, dm REAL, d1 REAL, d11 REAL, d12 REAL, L REAL, L1 REAL,
                    L12 REAL, L2 REAL, L3 REAL, L5 REAL, L11 REAL, L13 REAL, d14 REAL, d15 REAL,
                    L4 REAL, L14 REAL, L15 REAL);
INSERT INTO krajv VALUES (25, 5, 17, 15.4, 17, 14, 30, 14, 77, 47, 30, 3, 4, 22, 17, 16.2, 16, 19.1, 1.1);
INSERT INTO krajv VALUES (25, 10, 20, 18.4, 20, 17, 30, 14, 77, 47, 30, 3, 4, 22, 20, 19, 19, 22.35, 1.35);
INSERT INTO krajv VALUES (25, 20, 17, 15.4, 17, 14, 30, 14, 77, 47, 30, 3, 4, 22, 17, 16.2, 16, 19.1, 1.1);
INSERT INTO krajv VALUES (25, 25, 17, 15.4, 17, 14, 30, 14, 77, 47, 30, 3, 4, 22, 17, 16.2, 16, 19.1, 1.1);
INSERT INTO krajv VALUES (32, 5, 20, 18.4, 20, 17, 30, 14, 77, 47, 30, 3, 4, 22, 20, 19, 19, 22.35, 1.35);
INSERT INTO krajv VALUES (32, 10, 25, 22.7, 25, 20, 30, 15, 89, 59, 40, 4, 4, 32, 25, 23.9, 20, 23.35, 1.35);
INSERT INTO krajv VALUES (32, 20, 20, 18.4, 20, 17, 30, 14, 77, 47, 30, 3, 4, 22, 20, 19, 19, 22.35, 1.35);
INSERT INTO krajv VALUES (40, 5, 25, 22.7, 25, 20, 30, 15, 99, 69, 50, 4, 5, 40, 25, 23.9, 20, 23.35, 1.35);
INSERT INTO krajv VALUES (40, 10, 30, 27.7, 30, 25, 30, 16, 110, 80, 60, 4, 5, 50, 30, 28.6, 21, 24.75, 1.75);
INSERT INTO krajv VALUES (40, 20, 30, 27.7, 30, 25, 30, 16, 110, 80, 60, 4, 5, 50, 30, 28.6, 21, 24.75, 1.75);
INSERT INTO krajv VALUES (50, 5, 40, 37.7, 40, 32, 40, 18, 142, 102, 80, 4, 5, 70, 40, 38, 23, 27.95, 1.95);
INSERT INTO krajv VALUES (50, 10, 40, 37.7, 40, 35, 40, 18, 142, 102, 80, 4, 5, 70, 40, 38, 23, 27.95, 1.95);
INSERT INTO krajv VALUES (50, 20, 40, 37.7, 40, 35, 40, 18, 142, 102, 80, 4, 5, 70, 40, 38, 23, 27.95, 1.95);
INSERT INTO krajv VALUES (63, 10, 50, 47.7, 50, 40, 40, 18, 162, 122, 100, 4, 5, 90, 50, 47, 25, 30.15, 2.15);
INSERT INTO krajv VALUES (63, 20, 50, 47.7, 50, 40, 40, 18, 162, 122, 100, 4, 5, 90, 50, 47, 25, 30.15, 2.15);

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
-- Stored by ascending bore. Where two bearings share a bore, the lighter
-- series comes first, so the bearing scan takes it.
CREATE TABLE NIPPON (d REAL, De REAL, B REAL, d1 REAL, d2 REAL, De1 REAL, De2 REAL, oznaka TEXT,
                     ngu REAL, ngm REAL, CB2 REAL, CB3 REAL, CB4 REAL);
INSERT INTO NIPPON VALUES (15, 47, 15, 24.6, 28.4, 37.4, 33.6, 'AKL 15-47-15', 8000, 6000, 750, 1080, 1470);
INSERT INTO NIPPON VALUES (17, 47, 15, 26, 29.6, 38, 34.4, 'AKL 17-47-15', 8000, 6000, 750, 1080, 1470);
INSERT INTO NIPPON VALUES (20, 47, 15, 28.1, 31.3, 38.9, 35.7, 'AKL 20-47-15', 8000, 6000, 750, 1080, 1470);
INSERT INTO NIPPON VALUES (25, 62, 15, 36.1, 40.5, 50.9, 46.5, 'AKL 25-62-15', 6000, 4500, 1000, 1470, 1960);
INSERT INTO NIPPON VALUES (30, 62, 15, 39.6, 43.4, 52.4, 48.6, 'AKL 30-62-15', 5600, 4300, 1030, 1520, 2010);
INSERT INTO NIPPON VALUES (35, 72, 15, 46.1, 50.5, 60.9, 56.5, 'AKL 35-72-15', 5000, 3600, 1180, 1710, 2350);
INSERT INTO NIPPON VALUES (40, 72, 15, 49.6, 53.4, 62.4, 58.6, 'AKL 40-72-15', 4800, 3600, 1230, 1810, 2400);
INSERT INTO NIPPON VALUES (40, 90, 20, 55, 61, 75, 69, 'AKL 40-90-20', 4000, 3000, 1320, 1960, 2650);
INSERT INTO NIPPON VALUES (45, 75, 15, 54, 57.6, 66, 62.4, 'AKL 45-75-15', 4300, 3200, 1270, 1910, 2550);
INSERT INTO NIPPON VALUES (45, 100, 20, 61.5, 68.1, 83.5, 76.9, 'AKL 45-100-20', 3600, 2600, 1520, 2210, 3000);
INSERT INTO NIPPON VALUES (50, 100, 20, 65, 71, 85, 79, 'AKL 50-100-20', 3400, 2600, 1570, 2300, 3100);
INSERT INTO NIPPON VALUES (55, 100, 20, 68.5, 73.9, 86.5, 81.1, 'AKL 55-100-20', 3400, 2600, 1570, 2300, 3100);
INSERT INTO NIPPON VALUES (55, 120, 20, 74.5, 82.3, 100.5, 92.7, 'AKL 55-120-20', 3000, 2200, 1810, 2650, 3550);
INSERT INTO NIPPON VALUES (60, 120, 20, 78, 85.2, 102, 94.8, 'AKL 60-120-20', 3000, 2200, 1810, 2650, 3550);
