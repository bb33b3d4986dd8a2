       IDENTIFICATION DIVISION.
       PROGRAM-ID. GRADES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MARK            PIC 9(3) VALUE 72.
       01  GRADE           PIC X VALUE SPACE.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SET-GRADE
           DISPLAY GRADE
           STOP RUN.
       PROC SET-GRADE
       PROCBEGIN
           SELECT
           CASE MARK > 69
           BEGIN
               MOVE "A" TO GRADE
           OTHERWISE
           BEGIN
               MOVE "B" TO GRADE
           FI
       EPROC
