-- KORVALIS catalogue (placeholder until the full data lands).
CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
INSERT INTO tiposlon VALUES ('uu', 4, 4.73);
