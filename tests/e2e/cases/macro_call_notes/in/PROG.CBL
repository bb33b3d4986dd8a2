       PROCEDURE DIVISION.
           !AA
           !BB
           STOP RUN.
