-- Foreign exchange: countries and closing rates. The lines of the translations of open
-- foreign-currency items and of their reversals are forex_lines.sqlt.

CREATE TABLE Country_T (
  Row_ID             INTEGER PRIMARY KEY AUTOINCREMENT,
  Country            TEXT COLLATE NOCASE NOT NULL UNIQUE
                     CHECK (Country IS NULL OR (typeof(Country) = 'text' AND length(Country) <= 25)),
  Name               TEXT COLLATE NOCASE CHECK (Name IS NULL OR (typeof(Name) = 'text' AND length(Name) <= 30)),
  Cur_Type           TEXT COLLATE NOCASE                 -- the country's currency; NULL when not recorded
                     CHECK (Cur_Type IS NULL OR (typeof(Cur_Type) = 'text' AND length(Cur_Type) <= 10))
);

-- Closing rates on record, one per (year, period, currency): local units per unit of currency.
-- The currencies the books know are the distinct Cur_Type of this table.
CREATE TABLE Forex_Master_T (
  Row_ID             INTEGER PRIMARY KEY AUTOINCREMENT,
  Year_TI            INTEGER NOT NULL
                     CHECK (Year_TI IS NULL OR (typeof(Year_TI) = 'integer' AND Year_TI BETWEEN -32768 AND 32767)),
  Period_SI          INTEGER NOT NULL
                     CHECK (Period_SI IS NULL OR (typeof(Period_SI) = 'integer' AND Period_SI BETWEEN 1 AND 12)),
  Country            TEXT COLLATE NOCASE
                     CHECK (Country IS NULL OR (typeof(Country) = 'text' AND length(Country) <= 25)),
  Cur_Type           TEXT COLLATE NOCASE NOT NULL
                     CHECK (Cur_Type IS NULL OR (typeof(Cur_Type) = 'text' AND length(Cur_Type) <= 10)),
  Clsg_Rate          REAL NOT NULL
                     CHECK (Clsg_Rate IS NULL OR (typeof(Clsg_Rate) IN ('real', 'integer') AND Clsg_Rate > 0)),
  date_dt            DATE CHECK (date_dt IS NULL OR (date_dt IS date(date_dt, '+0 days'))),
  posting_no         INTEGER
                     CHECK (posting_no IS NULL OR (typeof(posting_no) = 'integer' AND posting_no BETWEEN -2147483648 AND 2147483647)),
  UNIQUE (Year_TI, Period_SI, Cur_Type)
);

-- Closing rates as entered, one row per line of a rate document.
CREATE TABLE Forex_Master_Org_T (
  Row_ID             INTEGER PRIMARY KEY AUTOINCREMENT,
  Year_TI            INTEGER NOT NULL
                     CHECK (Year_TI IS NULL OR (typeof(Year_TI) = 'integer' AND Year_TI BETWEEN -32768 AND 32767)),
  Period_SI          INTEGER NOT NULL
                     CHECK (Period_SI IS NULL OR (typeof(Period_SI) = 'integer' AND Period_SI BETWEEN -32768 AND 32767)),
  Country            TEXT COLLATE NOCASE
                     CHECK (Country IS NULL OR (typeof(Country) = 'text' AND length(Country) <= 25)),
  Cur_Type           TEXT COLLATE NOCASE NOT NULL
                     CHECK (Cur_Type IS NULL OR (typeof(Cur_Type) = 'text' AND length(Cur_Type) <= 10)),
  Clsg_Rate          REAL NOT NULL CHECK (Clsg_Rate IS NULL OR (typeof(Clsg_Rate) IN ('real', 'integer'))),
  date_dt            DATE CHECK (date_dt IS NULL OR (date_dt IS date(date_dt, '+0 days'))),
  posting_no         INTEGER NOT NULL                    -- the DocID
                     CHECK (posting_no IS NULL OR (typeof(posting_no) = 'integer' AND posting_no BETWEEN -2147483648 AND 2147483647))
);
