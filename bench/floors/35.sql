-- Planning annex 35: its table for the year.
SELECT * FROM LDO_RENUNCIA WHERE ANO = :year;
