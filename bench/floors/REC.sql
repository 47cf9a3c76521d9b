-- The revenue file: one evaluation of the revenue lines' amounts for the period.
SELECT A.*, C.COD_TCE, B.FONCODIGO FROM RECEITA_NIVEL(:first, :last) A
INNER JOIN RECDIS B ON B.FICHA = A.FICHA INNER JOIN RECTAB C ON C.CODRE = B.CODRE;
