-- Planning annex 36: its table for the year.
SELECT * FROM LDO_MARGEM WHERE ANO = :year;
