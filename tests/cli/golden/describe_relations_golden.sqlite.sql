-- Tables as Quarvel describes them, for SQLite
BEGIN;

-- Table OWNER from <dir>/OWNER.DB (Paradox 7)
CREATE TABLE "OWNER" (
  "Town" TEXT NOT NULL,
  "Number" INTEGER NOT NULL,
  "Name" TEXT,
  PRIMARY KEY ("Town", "Number")
);

-- Table KIND from <dir>/KIND.DB (Paradox 7)
CREATE TABLE "KIND" (
  "Kind" TEXT NOT NULL,
  "Legs" INTEGER,
  PRIMARY KEY ("Kind")
);

-- Table PET from <dir>/PET.DB (Paradox 7)
-- Not carried: the lookup of Species in KIND.DB, whose table has no primary key on Kind, Legs alone.
CREATE TABLE "PET" (
  "Id" INTEGER NOT NULL,
  "Town" TEXT,
  "Owner" INTEGER,
  "Species" TEXT,
  "Legs" INTEGER,
  PRIMARY KEY ("Id"),
  CONSTRAINT "Owned by" FOREIGN KEY ("Town", "Owner") REFERENCES "OWNER" ("Town", "Number") ON UPDATE RESTRICT
);

COMMIT;
