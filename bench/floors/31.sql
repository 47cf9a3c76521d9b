-- Planning annex 31: its table for the year.
SELECT * FROM LDO_COMPARADA WHERE ANO = :year;
