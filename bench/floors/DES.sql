-- The expense file: one evaluation of the budget lines' amounts for the period.
SELECT A.* FROM DESPESA_NIVEL(:first, :last) A
INNER JOIN DESDIS B ON B.FICHA = A.FICHA AND B.EXTRA = 'N';
