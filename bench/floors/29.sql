-- Planning annex 29: its table for the year.
SELECT * FROM LDO_META WHERE ANO = :year;
