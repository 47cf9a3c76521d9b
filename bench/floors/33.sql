-- Planning annex 33: its table for the year.
SELECT * FROM LDO_ALIENACAO WHERE ANO = :year;
