-- What every run reads before its first file, whatever the annexes: the year's
-- compensated payment orders up to the bimester's second month and the payments'
-- apportionments, each read once without joining them (the run's check joins them).
-- Counted, as the check ships no row either.
SELECT COUNT(*) FROM ORDPAG WHERE COMP = 'S' AND EXTRACT(MONTH FROM DTPAG) <= :m2 AND EXTRACT(YEAR FROM DTPAG) = :year;
SELECT COUNT(*) FROM RATEIO_PAGAMENTO;
