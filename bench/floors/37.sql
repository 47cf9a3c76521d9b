-- Planning annex 37: its table for the year.
SELECT * FROM LDO_RISCOS WHERE ANO = :year;
