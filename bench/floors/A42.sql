-- The institution registry file: the entities and the budget units.
SELECT A.* FROM TABEMPRESA A;
SELECT A.* FROM TABUNIDADE A WHERE A.PODER <> '99';
