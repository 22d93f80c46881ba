-- Tables as Quarvel describes them, for SQLite
BEGIN;

-- Table golden from <dir>/golden.DB (Paradox 7)
CREATE TABLE "golden" (
  "Id" INTEGER NOT NULL,
  "Name" TEXT NOT NULL DEFAULT 'André',
  "Born" TEXT DEFAULT '1900-03-01' CHECK ("Born" >= '1900-01-01' AND "Born" <= '9999-12-31'),
  "Alarm" TEXT DEFAULT '12:00:00.000',
  "Seen" TEXT DEFAULT '2020-02-01 01:00:01.000',
  "Weight" REAL CHECK ("Weight" >= 0.5 AND "Weight" <= 1e+20),
  "Fee" NUMERIC CHECK ("Fee" >= -2.25),
  "Count" INTEGER CHECK ("Count" >= -5 AND "Count" <= 300),
  "Big" INTEGER CHECK ("Big" <= 2000000000),
  "Member" INTEGER NOT NULL DEFAULT 0,
  "Price" NUMERIC CHECK ("Price" >= 1.5),
  "Notes" TEXT,
  "Photo" BLOB,
  "Raw" BLOB,
  PRIMARY KEY ("Id")
);
CREATE INDEX "golden_Name" ON "golden" ("Name");
CREATE INDEX "golden_ByNameBorn" ON "golden" ("Name" COLLATE NOCASE, "Born");

COMMIT;
