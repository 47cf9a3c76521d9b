-- Planning annex 30: its table for the year.
SELECT * FROM LDO_AVALIACAO WHERE ANO = :year;
