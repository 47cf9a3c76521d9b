-- Planning annex 32: its table for the year.
SELECT * FROM LDO_PATRIMONIO WHERE ANO = :year;
