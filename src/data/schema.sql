-- The study database bd1.db. The program never creates tables: scripts/run builds the file from
-- this one. Every id is given by the program (largest id + 1), except Protection.id, the relay code.
-- No semicolon inside a statement: the test support splits the file on them.

-- Substations (end A). nom_cle is the name folded for comparison without regard to case, accented
-- letters included, so that a lookup by name goes through an index.
CREATE TABLE Poste (
    id INTEGER PRIMARY KEY,
    nom TEXT,
    nom_cle TEXT
);
CREATE INDEX Poste_nom_cle ON Poste (nom_cle);

-- Feeders (end B) of a substation.
CREATE TABLE Depart (
    id INTEGER PRIMARY KEY,
    id_poste INTEGER,
    nom TEXT
);
CREATE INDEX Depart_id_poste ON Depart (id_poste);

-- Taps (end C) of a feeder.
CREATE TABLE Piquage (
    id INTEGER PRIMARY KEY,
    id_depart INTEGER,
    id_poste INTEGER,
    nom TEXT
);
CREATE INDEX Piquage_id_depart ON Piquage (id_depart);

-- Relay models: id is the type code 1 to 12.
CREATE TABLE Protection (
    id INTEGER PRIMARY KEY,
    nom TEXT
);

-- Associations: one protection (model and number 1 to 6, 0 while provisional) on one link.
CREATE TABLE Morveline (
    id INTEGER PRIMARY KEY,
    id_poste INTEGER,
    id_depart INTEGER,
    id_piquage INTEGER,
    id_protection INTEGER,
    id_numero INTEGER,
    id_ligne INTEGER,
    id_reglage INTEGER
);
CREATE INDEX Morveline_liaison ON Morveline (id_poste, id_depart, id_piquage, id_protection, id_numero);

-- Line records, one per link.
CREATE TABLE Ligne (
    id INTEGER PRIMARY KEY,
    Tl INTEGER,
    lc INTEGER,
    cdg INTEGER,
    alim INTEGER,
    Up INTEGER,
    Ip INTEGER,
    Icc REAL,
    XAM REAL,
    XAV REAL,
    XAZ REAL,
    X1PB REAL,
    Pmax REAL,
    Smax REAL,
    Itmono REAL,
    Ittri REAL,
    Itmax REAL,
    XL0 REAL,
    XL1 REAL,
    XL2 REAL,
    RL0 REAL,
    RL1 REAL,
    RL2 REAL,
    ko0 REAL,
    ko1 REAL,
    ko2 REAL,
    ZL0 REAL,
    ZL1 REAL,
    ZL2 REAL,
    Longueur0 REAL,
    Longueur1 REAL,
    Longueur2 REAL,
    PHI0 REAL,
    PHI1 REAL,
    PHI2 REAL,
    Xd0 REAL,
    Xd1 REAL,
    Xd2 REAL,
    Rd0 REAL,
    Rd1 REAL,
    Rd2 REAL,
    Xo0 REAL,
    Xo1 REAL,
    Xo2 REAL,
    Ro0 REAL,
    Ro1 REAL,
    Ro2 REAL,
    kom REAL,
    pp INTEGER,
    cc INTEGER,
    ICCACM REAL,
    ICCACT REAL,
    ICCBCM REAL,
    ICCBCT REAL,
    ICCABM REAL,
    ICCABT REAL,
    ICCCBM REAL,
    ICCCBT REAL,
    IPCACM REAL,
    IPCACT REAL,
    IPCBCM REAL,
    IPCBCT REAL,
    IPCBAM REAL,
    IPCBAT REAL,
    IPCCAM REAL,
    IPCCAT REAL,
    IPCCBM REAL,
    IPCCBT REAL,
    IPCABM REAL,
    IPCABT REAL,
    Xprim1 REAL,
    Xprim2 REAL,
    Xprim3 REAL,
    CRm REAL,
    CRt REAL,
    XLA REAL,
    XSmini REAL,
    XS REAL,
    XLD REAL,
    UnA INTEGER,
    ItA REAL,
    ItB REAL,
    ItC REAL,
    Ex1 INTEGER,
    Ex2 INTEGER,
    Ex3 INTEGER,
    n1 REAL,
    itclient REAL,
    ako0 REAL,
    ako1 REAL,
    ako2 REAL,
    zo0 REAL,
    zo1 REAL,
    zo2 REAL,
    phio0 REAL,
    phio1 REAL,
    phio2 REAL
);

-- Settings records: load-transfer case and saved plot view.
CREATE TABLE Reglage (
    id INTEGER PRIMARY KEY,
    TypeReportCharge INTEGER,
    "Left" REAL,
    "Width" REAL,
    "Top" REAL,
    "Height" REAL
);

-- Ordered value lists of the settings records. Valeur has no declared type, so it keeps what it is
-- given, and genre keeps the kind it was written with (2 Integer, 3 Long, 4 Single, 5 Double, 8 text,
-- 11 Boolean).
CREATE TABLE TR (
    id_key INTEGER NOT NULL,
    id_pos INTEGER NOT NULL,
    Valeur,
    genre INTEGER,
    PRIMARY KEY (id_key, id_pos)
) WITHOUT ROWID;

INSERT INTO Protection (id, nom) VALUES (1, '7 SA 511');
INSERT INTO Protection (id, nom) VALUES (2, 'EPAC');
INSERT INTO Protection (id, nom) VALUES (3, 'PD3A');
INSERT INTO Protection (id, nom) VALUES (4, 'PDS');
INSERT INTO Protection (id, nom) VALUES (5, 'PXLC');
INSERT INTO Protection (id, nom) VALUES (6, 'PXLP');
INSERT INTO Protection (id, nom) VALUES (7, 'PXLN');
INSERT INTO Protection (id, nom) VALUES (8, 'RAZOA');
INSERT INTO Protection (id, nom) VALUES (9, 'REL 100');
INSERT INTO Protection (id, nom) VALUES (10, 'REZ1');
INSERT INTO Protection (id, nom) VALUES (11, 'RXAP');
INSERT INTO Protection (id, nom) VALUES (12, 'S321-5');
